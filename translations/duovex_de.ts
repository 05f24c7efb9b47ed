<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Duovex</name>
    <message>
        <source>&amp;View Files</source>
        <translation>Dateien &amp;anzeigen</translation>
    </message>
    <message>
        <source>Type or paste a folder; Enter shows it in the tree</source>
        <translation>Ordner eingeben oder einfügen; Eingabe zeigt ihn im Baum</translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation>Pfad nicht gefunden</translation>
    </message>
    <message>
        <source>Folder not available.</source>
        <translation>Ordner nicht verfügbar.</translation>
    </message>
    <message>
        <source>Instead, use:</source>
        <translation>Stattdessen verwenden:</translation>
    </message>
    <message>
        <source>Session Settings</source>
        <translation>Sitzungseinstellungen</translation>
    </message>
    <message>
        <source>Session:</source>
        <translation>Sitzung:</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>Start new, untitled session</source>
        <translation>Neue, unbenannte Sitzung beginnen</translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation>Filter:</translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation>&amp;Ausschließen</translation>
    </message>
    <message>
        <source>Leave out folders that source trees often hold</source>
        <translation>Ordner auslassen, die Quellbäume oft enthalten</translation>
    </message>
    <message>
        <source>All of these</source>
        <translation>Alle diese</translation>
    </message>
    <message>
        <source>File compare rules</source>
        <translation>Dateivergleichsregeln</translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation>&amp;Regeln:</translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation>&amp;Speichern</translation>
    </message>
    <message>
        <source>Save these settings</source>
        <translation>Diese Einstellungen speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>&amp;Use Untitled</source>
        <translation>&amp;Unbenannt verwenden</translation>
    </message>
    <message>
        <source>Use these settings without saving</source>
        <translation>Diese Einstellungen ohne Speichern verwenden</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Cancel changes to session</source>
        <translation>Änderungen an der Sitzung verwerfen</translation>
    </message>
    <message>
        <source>Show this dialog on startup</source>
        <translation>Diesen Dialog beim Start zeigen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation>Sitzung speichern</translation>
    </message>
    <message>
        <source>Save current settings as:</source>
        <translation>Aktuelle Einstellungen speichern als:</translation>
    </message>
    <message>
        <source>on &amp;LEFT side</source>
        <translation>auf der &amp;LINKEN Seite</translation>
    </message>
    <message>
        <source>on &amp;RIGHT side</source>
        <translation>auf der &amp;RECHTEN Seite</translation>
    </message>
    <message>
        <source>Old name:</source>
        <translation>Alter Name:</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
    </message>
    <message>
        <source>Doing...</source>
        <translation>Wird ausgeführt...</translation>
    </message>
    <message>
        <source>Differences Report</source>
        <translation>Unterschiedsbericht</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <source>Duovex Help</source>
        <translation>Duovex-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation>&amp;Suchen:</translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation>Gesuchte Wörter</translation>
    </message>
    <message>
        <source>Compares two folder trees and two text files side by side.</source>
        <translation>Vergleicht zwei Ordnerbäume und zwei Textdateien nebeneinander.</translation>
    </message>
    <message>
        <source>Comparison Info</source>
        <translation>Vergleichsinformationen</translation>
    </message>
    <message>
        <source>Set Cutoff Date, Time</source>
        <translation>Stichtag (Datum, Uhrzeit) setzen</translation>
    </message>
    <message>
        <source>Files older than this will appear in &quot;older than cutoff&quot; color, and may be excluded in the display.</source>
        <translation>Dateien, die älter sind, erscheinen in der Farbe &quot;älter als Stichtag&quot; und können in der Anzeige ausgeblendet werden.</translation>
    </message>
    <message>
        <source>Cutoff:</source>
        <translation>Stichtag:</translation>
    </message>
    <message>
        <source>&amp;Disable cutoff feature</source>
        <translation>Stichtagsfunktion &amp;ausschalten</translation>
    </message>
    <message>
        <source>Find Filename</source>
        <translation>Dateinamen suchen</translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation>Dateiname:</translation>
    </message>
    <message>
        <source>Part of a file name, or a mask such as *.cpp</source>
        <translation>Teil eines Dateinamens oder eine Maske wie *.cpp</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Search every folder, closed ones too, from the focused row on (F3)</source>
        <translation>Jeden Ordner durchsuchen, auch geschlossene, ab der markierten Zeile (F3)</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Compared files</source>
        <translation>Verglichene Dateien</translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation>Legende:</translation>
    </message>
    <message>
        <source>Newer or differing: the newer file of a pair, or both files of a pair that differs with equal times (in size, say)
Older: the older file of a pair
Orphaned: a file on one side only
Folders differing: a listed folder holding, at any depth, files that differ or are on one side only</source>
        <translation>Neuer oder abweichend: die neuere Datei eines Paares oder beide Dateien eines Paares, das sich bei gleicher Zeit unterscheidet (etwa in der Größe)
Älter: die ältere Datei eines Paares
Verwaist: eine Datei, die nur auf einer Seite liegt
Ordner abweichend: ein aufgeführter Ordner, der in beliebiger Tiefe abweichende oder einseitige Dateien enthält</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Session Settings...</source>
        <translation>Sitzungs&amp;einstellungen...</translation>
    </message>
    <message>
        <source>Session settings</source>
        <translation>Sitzungseinstellungen</translation>
    </message>
    <message>
        <source>Synchronize Right --&gt;</source>
        <translation>Nach rechts synchronisieren --&gt;</translation>
    </message>
    <message>
        <source>Synchronize to right</source>
        <translation>Nach rechts synchronisieren</translation>
    </message>
    <message>
        <source>&lt;-- Synchronize Left</source>
        <translation>&lt;-- Nach links synchronisieren</translation>
    </message>
    <message>
        <source>Synchronize to left</source>
        <translation>Nach links synchronisieren</translation>
    </message>
    <message>
        <source>&amp;Open in Viewer</source>
        <translation>Im Betrachter ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open &amp;With</source>
        <translation>Öffnen &amp;mit</translation>
    </message>
    <message>
        <source>Lin&amp;k</source>
        <translation>Ver&amp;knüpfen</translation>
    </message>
    <message>
        <source>&amp;Quick Compare</source>
        <translation>Schnell&amp;vergleich</translation>
    </message>
    <message>
        <source>Quick compare</source>
        <translation>Schnellvergleich</translation>
    </message>
    <message>
        <source>Copy &amp;Right --&gt;</source>
        <translation>Nach &amp;rechts kopieren --&gt;</translation>
    </message>
    <message>
        <source>Copy to right</source>
        <translation>Nach rechts kopieren</translation>
    </message>
    <message>
        <source>&lt;-- Copy &amp;Left</source>
        <translation>&lt;-- Nach li&amp;nks kopieren</translation>
    </message>
    <message>
        <source>Copy to left</source>
        <translation>Nach links kopieren</translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation>&amp;Löschen...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Rena&amp;me...</source>
        <translation>&amp;Umbenennen...</translation>
    </message>
    <message>
        <source>&amp;Backup Files Before Copy</source>
        <translation>&amp;Sicherung vor dem Kopieren</translation>
    </message>
    <message>
        <source>Backup files before copy</source>
        <translation>Dateien vor dem Kopieren sichern</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Drucken...</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Comparison &amp;Info...</source>
        <translation>Vergleichs&amp;info...</translation>
    </message>
    <message>
        <source>Save Snapshot...</source>
        <translation>Schnappschuss speichern...</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation>Programm beenden</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation>&amp;Alles auswählen</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alles auswählen</translation>
    </message>
    <message>
        <source>Select &amp;Newer</source>
        <translation>&amp;Neuere auswählen</translation>
    </message>
    <message>
        <source>Select newer</source>
        <translation>Neuere auswählen</translation>
    </message>
    <message>
        <source>Adjust &amp;Left Time Zone</source>
        <translation>&amp;Linke Zeitzone anpassen</translation>
    </message>
    <message>
        <source>Adjust &amp;Right Time Zone</source>
        <translation>&amp;Rechte Zeitzone anpassen</translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <source>&amp;Find Filename</source>
        <translation>&amp;Dateinamen suchen</translation>
    </message>
    <message>
        <source>Find a file in every folder</source>
        <translation>Eine Datei in allen Ordnern suchen</translation>
    </message>
    <message>
        <source>Find &amp;Again</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <source>Find the next file of that name</source>
        <translation>Die nächste Datei dieses Namens suchen</translation>
    </message>
    <message>
        <source>&amp;Display Filter</source>
        <translation>Anzeige&amp;filter</translation>
    </message>
    <message>
        <source>Set &amp;Cutoff</source>
        <translation>&amp;Stichtag setzen</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation>&amp;Symbolleiste</translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation>S&amp;tatusleiste</translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation>&amp;Legende</translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation>Alle &amp;aufklappen</translation>
    </message>
    <message>
        <source>Open all folders</source>
        <translation>Alle Ordner öffnen</translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation>Alle &amp;zuklappen</translation>
    </message>
    <message>
        <source>Close all folders</source>
        <translation>Alle Ordner schließen</translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>File Comparison &amp;Rules...</source>
        <translation>Datei&amp;vergleichsregeln...</translation>
    </message>
    <message>
        <source>File comparison rules</source>
        <translation>Dateivergleichsregeln</translation>
    </message>
    <message>
        <source>&amp;Main Window Options...</source>
        <translation>&amp;Hauptfensteroptionen...</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Configure T&amp;oolbar...</source>
        <translation>Symbolleiste &amp;konfigurieren...</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation>&amp;Hilfethemen</translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation>&amp;Über...</translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation>Ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Link</source>
        <translation>Verknüpfen</translation>
    </message>
    <message>
        <source>Copy &amp;Right--&gt;</source>
        <translation>Nach &amp;rechts kopieren--&gt;</translation>
    </message>
    <message>
        <source>&amp;Acquire Cutoff</source>
        <translation>Stichtag &amp;übernehmen</translation>
    </message>
    <message>
        <source>&amp;Expand Subfolders</source>
        <translation>Unter&amp;ordner aufklappen</translation>
    </message>
    <message>
        <source>Set as &amp;Base Folder</source>
        <translation>Als &amp;Basisordner setzen</translation>
    </message>
    <message>
        <source>Link - Open in Viewer</source>
        <translation>Verknüpfung - Im Betrachter öffnen</translation>
    </message>
    <message>
        <source>Cancel Link</source>
        <translation>Verknüpfung aufheben</translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation>Ä&amp;ndern</translation>
    </message>
    <message>
        <source>Configure Toolbar...</source>
        <translation>Symbolleiste konfigurieren...</translation>
    </message>
    <message>
        <source>Main Window Options</source>
        <translation>Hauptfensteroptionen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Rules</source>
        <translation>Regeln</translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation>Plugins</translation>
    </message>
    <message>
        <source>Open With</source>
        <translation>Öffnen mit</translation>
    </message>
    <message>
        <source>&quot;Session Settings&quot; &amp;Dialog on Startup</source>
        <translation>Dialog &quot;Sitzungseinstellungen&quot; beim &amp;Start</translation>
    </message>
    <message>
        <source>Show Hidden/&amp;System Files</source>
        <translation>Versteckte/&amp;Systemdateien zeigen</translation>
    </message>
    <message>
        <source>Show &amp;Folders</source>
        <translation>&amp;Ordner zeigen</translation>
    </message>
    <message>
        <source>Show A&amp;rchive Attribute</source>
        <translation>A&amp;rchivattribut zeigen</translation>
    </message>
    <message>
        <source>Disable &quot;&amp;Older Than&quot; Cutoff Feature</source>
        <translation>Stichtagsfunktion &quot;&amp;Älter als&quot; ausschalten</translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation>Bestätigungen</translation>
    </message>
    <message>
        <source>Confirm File &amp;Copy</source>
        <translation>Datei&amp;kopie bestätigen</translation>
    </message>
    <message>
        <source>Confirm Creating Folders</source>
        <translation>Anlegen von Ordnern bestätigen</translation>
    </message>
    <message>
        <source>Confirm Copy Over Readonly Files</source>
        <translation>Kopieren über schreibgeschützte Dateien bestätigen</translation>
    </message>
    <message>
        <source>Confirm File &amp;Viewing  (command line operation)</source>
        <translation>Datei&amp;anzeige bestätigen  (Aufruf über die Befehlszeile)</translation>
    </message>
    <message>
        <source>File Comparison Rules:</source>
        <translation>Dateivergleichsregeln:</translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation>&amp;Neu...</translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation>Ä&amp;ndern...</translation>
    </message>
    <message>
        <source>Colors</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Schrift...</translation>
    </message>
    <message>
        <source>Sample</source>
        <translation>Beispiel</translation>
    </message>
    <message>
        <source>Color Spots</source>
        <translation>Farbpunkte</translation>
    </message>
    <message>
        <source>Flat &amp;Toolbar Buttons</source>
        <translation>Flache &amp;Symbolleistenknöpfe</translation>
    </message>
    <message>
        <source>&amp;Report Font...</source>
        <translation>&amp;Berichtsschrift...</translation>
    </message>
    <message>
        <source>&amp;File Extensions:</source>
        <translation>&amp;Dateiendungen:</translation>
    </message>
    <message>
        <source>Install &amp;New Plugin</source>
        <translation>&amp;Neues Plugin installieren</translation>
    </message>
    <message>
        <source>&amp;Remove Plugin</source>
        <translation>Plugin &amp;entfernen</translation>
    </message>
    <message>
        <source>(use a forward slash to represent a null extension)</source>
        <translation>(ein Schrägstrich steht für eine fehlende Endung)</translation>
    </message>
    <message>
        <source>&amp;External Applications</source>
        <translation>&amp;Externe Anwendungen</translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation>Parameter:</translation>
    </message>
    <message>
        <source>%f</source>
        <translation>%f</translation>
    </message>
    <message>
        <source>filename (clicked over)</source>
        <translation>Dateiname (unter dem Mauszeiger)</translation>
    </message>
    <message>
        <source>%l</source>
        <translation>%l</translation>
    </message>
    <message>
        <source>current line number (when in viewer)</source>
        <translation>aktuelle Zeilennummer (im Betrachter)</translation>
    </message>
    <message>
        <source>(To pass both left and right filenames to application, specify %f twice)</source>
        <translation>(Um der Anwendung den linken und den rechten Dateinamen zu übergeben, %f zweimal angeben)</translation>
    </message>
    <message>
        <source>Install New Plugin</source>
        <translation>Neues Plugin installieren</translation>
    </message>
    <message>
        <source>Name of &amp;library:</source>
        <translation>Name der &amp;Bibliothek:</translation>
    </message>
    <message>
        <source>Note:  The plugin&apos;s library file  should be placed in the Duovex program folder.</source>
        <translation>Hinweis:  Die Bibliotheksdatei des Plugins gehört in den Programmordner von Duovex.</translation>
    </message>
    <message>
        <source>Name for Rules</source>
        <translation>Name der Regeln</translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation>&amp;Name:</translation>
    </message>
    <message>
        <source>&amp;Copy from:</source>
        <translation>&amp;Kopieren von:</translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation>Ü&amp;bernehmen</translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterien</translation>
    </message>
    <message>
        <source>Text Sync</source>
        <translation>Textabgleich</translation>
    </message>
    <message>
        <source>Define Minor</source>
        <translation>Geringfügiges festlegen</translation>
    </message>
    <message>
        <source>Line Weights</source>
        <translation>Zeilengewichte</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Verschiedenes</translation>
    </message>
    <message>
        <source>Mark Files As Different If Following Differ:</source>
        <translation>Dateien als verschieden markieren, wenn sich Folgendes unterscheidet:</translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation>Zeitstempel</translation>
    </message>
    <message>
        <source>At Least 2 Seconds Apart</source>
        <translation>Mindestens 2 Sekunden auseinander</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>File Type (extension)</source>
        <translation>Dateityp (Endung)</translation>
    </message>
    <message>
        <source>Archive Attribute</source>
        <translation>Archivattribut</translation>
    </message>
    <message>
        <source>System Attribute</source>
        <translation>Systemattribut</translation>
    </message>
    <message>
        <source>Hidden Attribute</source>
        <translation>Attribut versteckt</translation>
    </message>
    <message>
        <source>Readonly Attribute</source>
        <translation>Attribut schreibgeschützt</translation>
    </message>
    <message>
        <source>Contents</source>
        <translation>Inhalt</translation>
    </message>
    <message>
        <source>Compare Entire Contents</source>
        <translation>Gesamten Inhalt vergleichen</translation>
    </message>
    <message>
        <source>Compare CRC Values</source>
        <translation>CRC-Werte vergleichen</translation>
    </message>
    <message>
        <source>Use &amp;Text-Based Content Comparison</source>
        <translation>&amp;Textbasierten Inhaltsvergleich verwenden</translation>
    </message>
    <message>
        <source>Tab Stops</source>
        <translation>Tabulatoren</translation>
    </message>
    <message>
        <source>&amp;Every</source>
        <translation>&amp;Alle</translation>
    </message>
    <message>
        <source>character positions</source>
        <translation>Zeichenpositionen</translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation>Abgleich</translation>
    </message>
    <message>
        <source>&amp;Initial Match Requirement</source>
        <translation>&amp;Anfängliche Übereinstimmung</translation>
    </message>
    <message>
        <source>&amp;Skew Tolerance (how far to look for match)</source>
        <translation>&amp;Versatztoleranz (wie weit nach Übereinstimmung gesucht wird)</translation>
    </message>
    <message>
        <source>Suppress &amp;Recursion</source>
        <translation>&amp;Rekursion unterdrücken</translation>
    </message>
    <message>
        <source>Ignore Minor &amp;Differences</source>
        <translation>Geringfügige &amp;Unterschiede ignorieren</translation>
    </message>
    <message>
        <source>Minor Differences</source>
        <translation>Geringfügige Unterschiede</translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation>&amp;Groß-/Kleinschreibung</translation>
    </message>
    <message>
        <source>&amp;Leading Whitespace</source>
        <translation>&amp;Leerraum am Anfang</translation>
    </message>
    <message>
        <source>&amp;Trailing Whitespace</source>
        <translation>Leerraum am &amp;Ende</translation>
    </message>
    <message>
        <source>&amp;Embedded Whitespace</source>
        <translation>Leerraum &amp;innerhalb</translation>
    </message>
    <message>
        <source>Comments</source>
        <translation>Kommentare</translation>
    </message>
    <message>
        <source>/* Text Within Slash-Asterisk */</source>
        <translation>/* Text zwischen Schrägstrich-Stern */</translation>
    </message>
    <message>
        <source>(* Text Within Paren-Asterisk *)</source>
        <translation>(* Text zwischen Klammer-Stern *)</translation>
    </message>
    <message>
        <source>{ Text Within Curly Braces }</source>
        <translation>{ Text in geschweiften Klammern }</translation>
    </message>
    <message>
        <source>Text Beginning With:</source>
        <translation>Text beginnend mit:</translation>
    </message>
    <message>
        <source>Fortran Comments</source>
        <translation>Fortran-Kommentare</translation>
    </message>
    <message>
        <source>Literals (differences are major)</source>
        <translation>Literale (Unterschiede sind wesentlich)</translation>
    </message>
    <message>
        <source>&apos;Enclosed in Single Quotes&apos;</source>
        <translation>&apos;In einfachen Anführungszeichen&apos;</translation>
    </message>
    <message>
        <source>&quot;Enclosed in Double Quotes&quot;</source>
        <translation>&quot;In doppelten Anführungszeichen&quot;</translation>
    </message>
    <message>
        <source>Weight/Match String (one per line):</source>
        <translation>Gewicht/Suchtext (einer pro Zeile):</translation>
    </message>
    <message>
        <source>Line Termination</source>
        <translation>Zeilenende</translation>
    </message>
    <message>
        <source>C&amp;onsistent</source>
        <translation>&amp;Einheitlich</translation>
    </message>
    <message>
        <source>&amp;Flexible</source>
        <translation>&amp;Flexibel</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>&amp;Starting Column</source>
        <translation>&amp;Anfangsspalte</translation>
    </message>
    <message>
        <source>&amp;Ending Column (use zero for end of line)</source>
        <translation>&amp;Endspalte (null für Zeilenende)</translation>
    </message>
    <message>
        <source>Toolbar Properties</source>
        <translation>Symbolleisteneigenschaften</translation>
    </message>
    <message>
        <source>Currently On Toolbar:</source>
        <translation>Derzeit auf der Symbolleiste:</translation>
    </message>
    <message>
        <source>Not Visible, Available:</source>
        <translation>Nicht sichtbar, verfügbar:</translation>
    </message>
    <message>
        <source>Drag a button away or press Delete to take it off the toolbar; Ctrl+Up and Ctrl+Down move it</source>
        <translation>Einen Knopf wegziehen oder Entf drücken, um ihn von der Symbolleiste zu nehmen; Strg+Hoch und Strg+Runter verschieben ihn</translation>
    </message>
    <message>
        <source>Drag a button onto the toolbar, or press Insert to add it after the toolbar&apos;s current entry</source>
        <translation>Einen Knopf auf die Symbolleiste ziehen oder Einfg drücken, um ihn hinter dem aktuellen Eintrag der Symbolleiste einzufügen</translation>
    </message>
    <message>
        <source>Toolbar &amp;Position:</source>
        <translation>Symbolleisten&amp;position:</translation>
    </message>
    <message>
        <source>&amp;Reset Defaults</source>
        <translation>&amp;Standard wiederherstellen</translation>
    </message>
    <message>
        <source>Viewer Options</source>
        <translation>Betrachteroptionen</translation>
    </message>
    <message>
        <source>Display</source>
        <translation>Anzeige</translation>
    </message>
    <message>
        <source>Find Next Difference</source>
        <translation>Nächsten Unterschied suchen</translation>
    </message>
    <message>
        <source>&amp;Position Only</source>
        <translation>Nur &amp;positionieren</translation>
    </message>
    <message>
        <source>S&amp;elect Lines</source>
        <translation>Zeilen &amp;auswählen</translation>
    </message>
    <message>
        <source>Missing Text</source>
        <translation>Fehlender Text</translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation>&amp;Leer</translation>
    </message>
    <message>
        <source>C&amp;rosshatch</source>
        <translation>&amp;Schraffiert</translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation>&amp;Farbe</translation>
    </message>
    <message>
        <source>Select &amp;Color...</source>
        <translation>Farbe &amp;wählen...</translation>
    </message>
    <message>
        <source>Horizontal &amp;Lines Between Mismatches</source>
        <translation>Waagerechte &amp;Linien zwischen Abweichungen</translation>
    </message>
    <message>
        <source>&amp;Header Font...</source>
        <translation>&amp;Kopfzeilenschrift...</translation>
    </message>
    <message>
        <source>&amp;Body Font...</source>
        <translation>&amp;Textschrift...</translation>
    </message>
    <message>
        <source>Side-By-Side Layout</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Include Line Numbers</source>
        <translation>Zeilennummern einschließen</translation>
    </message>
    <message>
        <source>Synchronizing Text...</source>
        <translation>Text wird abgeglichen...</translation>
    </message>
    <message>
        <source>&amp;Next Difference</source>
        <translation>&amp;Nächster Unterschied</translation>
    </message>
    <message>
        <source>&amp;Previous Difference</source>
        <translation>&amp;Vorheriger Unterschied</translation>
    </message>
    <message>
        <source>&amp;Go To Line...</source>
        <translation>&amp;Gehe zu Zeile...</translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation>&amp;Suchen...</translation>
    </message>
    <message>
        <source>Delete Left</source>
        <translation>Links löschen</translation>
    </message>
    <message>
        <source>Delete Right</source>
        <translation>Rechts löschen</translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation>Bearbeitung rü&amp;ckgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation>&amp;Speichern...</translation>
    </message>
    <message>
        <source>&amp;Backup Before Save</source>
        <translation>Sicherung &amp;vor dem Speichern</translation>
    </message>
    <message>
        <source>Reopen with &amp;Encoding...</source>
        <translation>Mit &amp;Kodierung neu öffnen...</translation>
    </message>
    <message>
        <source>&amp;Viewer Options...</source>
        <translation>&amp;Betrachteroptionen...</translation>
    </message>
    <message>
        <source>Differences &amp;Report</source>
        <translation>Unterschieds&amp;bericht</translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation>&amp;Alle zeigen</translation>
    </message>
    <message>
        <source>Just &amp;Differences</source>
        <translation>Nur &amp;Unterschiede</translation>
    </message>
    <message>
        <source>Just &amp;Major Differences</source>
        <translation>Nur &amp;wesentliche Unterschiede</translation>
    </message>
    <message>
        <source>Show &amp;Whitespace</source>
        <translation>&amp;Leerraum zeigen</translation>
    </message>
    <message>
        <source>Scroll &amp;Left</source>
        <translation>Nach li&amp;nks rollen</translation>
    </message>
    <message>
        <source>Scroll &amp;Right</source>
        <translation>Nach &amp;rechts rollen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation>&amp;Optionen</translation>
    </message>
    <message>
        <source>Go to a line by its number</source>
        <translation>Zu einer Zeile über ihre Nummer gehen</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Find text in either file</source>
        <translation>Text in einer der Dateien suchen</translation>
    </message>
    <message>
        <source>Again</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Find the next line with the text</source>
        <translation>Die nächste Zeile mit dem Text suchen</translation>
    </message>
    <message>
        <source>Del L</source>
        <translation>Lö L</translation>
    </message>
    <message>
        <source>Delete the selected lines of the left file</source>
        <translation>Die ausgewählten Zeilen der linken Datei löschen</translation>
    </message>
    <message>
        <source>Del R</source>
        <translation>Lö R</translation>
    </message>
    <message>
        <source>Delete the selected lines of the right file</source>
        <translation>Die ausgewählten Zeilen der rechten Datei löschen</translation>
    </message>
    <message>
        <source>All</source>
        <translation>Alle</translation>
    </message>
    <message>
        <source>Show all lines</source>
        <translation>Alle Zeilen zeigen</translation>
    </message>
    <message>
        <source>Diffs</source>
        <translation>Diffs</translation>
    </message>
    <message>
        <source>Show just the differences</source>
        <translation>Nur die Unterschiede zeigen</translation>
    </message>
    <message>
        <source>Major</source>
        <translation>Wesentl.</translation>
    </message>
    <message>
        <source>Show just the major differences</source>
        <translation>Nur die wesentlichen Unterschiede zeigen</translation>
    </message>
    <message>
        <source>Show spaces and tabs</source>
        <translation>Leerzeichen und Tabulatoren zeigen</translation>
    </message>
    <message>
        <source>Edit the file comparison rules</source>
        <translation>Die Dateivergleichsregeln bearbeiten</translation>
    </message>
    <message>
        <source>Edit the viewer options</source>
        <translation>Die Betrachteroptionen bearbeiten</translation>
    </message>
    <message>
        <source>Produce a differences report</source>
        <translation>Einen Unterschiedsbericht erstellen</translation>
    </message>
    <message>
        <source>Go To Line</source>
        <translation>Gehe zu Zeile</translation>
    </message>
    <message>
        <source>Line #:</source>
        <translation>Zeile Nr.:</translation>
    </message>
    <message>
        <source>At &amp;Left</source>
        <translation>&amp;Links</translation>
    </message>
    <message>
        <source>At &amp;Right</source>
        <translation>&amp;Rechts</translation>
    </message>
    <message>
        <source>Just &amp;Left Side</source>
        <translation>Nur &amp;linke Seite</translation>
    </message>
    <message>
        <source>Just &amp;Right Side</source>
        <translation>Nur &amp;rechte Seite</translation>
    </message>
    <message>
        <source>&amp;Both Sides (w/Tab)</source>
        <translation>&amp;Beide Seiten (mit Tab)</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Suchen nach:</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>&amp;Groß-/Kleinschreibung beachten</translation>
    </message>
    <message>
        <source>Comparison incomplete</source>
        <translation>Vergleich unvollständig</translation>
    </message>
    <message>
        <source>Files match</source>
        <translation>Dateien gleich</translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation>Schreibgeschützt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Compared lines</source>
        <translation>Verglichene Zeilen</translation>
    </message>
    <message>
        <source>Left folder</source>
        <translation>Linker Ordner</translation>
    </message>
    <message>
        <source>Right folder</source>
        <translation>Rechter Ordner</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation>Ja für &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation>N&amp;ein für alle</translation>
    </message>
    <message>
        <source>Are you sure you want to replace:</source>
        <translation>Soll wirklich ersetzt werden:</translation>
    </message>
    <message>
        <source>with the OLDER version:</source>
        <translation>durch die ÄLTERE Version:</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>No files selected</source>
        <translation>Keine Dateien ausgewählt</translation>
    </message>
    <message>
        <source>No files to sync</source>
        <translation>Keine Dateien zu synchronisieren</translation>
    </message>
    <message>
        <source>No files to sync

%1</source>
        <translation>Keine Dateien zu synchronisieren

%1</translation>
    </message>
    <message>
        <source>%1 older than the cutoff</source>
        <translation>%1 älter als der Stichtag</translation>
    </message>
    <message>
        <source>%1 not shown by the display filter</source>
        <translation>%1 vom Anzeigefilter ausgeblendet</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation>%1, %2</translation>
    </message>
    <message>
        <source>Copy 1 item

from %1
to %2</source>
        <translation>1 Element kopieren

von %1
nach %2</translation>
    </message>
    <message>
        <source>Copy %1 items

from %2
to %3</source>
        <translation>%1 Elemente kopieren

von %2
nach %3</translation>
    </message>
    <message>
        <source>Can&apos;t copy to same folder</source>
        <translation>Kopieren in denselben Ordner nicht möglich</translation>
    </message>
    <message>
        <source>Can&apos;t copy %1 onto itself</source>
        <translation>%1 kann nicht auf sich selbst kopiert werden</translation>
    </message>
    <message>
        <source>Can&apos;t copy folder %1 into itself
%2</source>
        <translation>Ordner %1 kann nicht in sich selbst kopiert werden
%2</translation>
    </message>
    <message>
        <source>Can&apos;t %1 %2
%3 is a link: nothing is written into a folder reached through a link</source>
        <translation>%2 nicht möglich (%1)
%3 ist eine Verknüpfung: in einen über eine Verknüpfung erreichten Ordner wird nichts geschrieben</translation>
    </message>
    <message>
        <source>Are you sure you want to replace:
%1
with the OLDER version:
%2</source>
        <translation>Soll wirklich ersetzt werden:
%1
durch die ÄLTERE Version:
%2</translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 items?</source>
        <translation>Sollen diese %1 Elemente wirklich gelöscht werden?</translation>
    </message>
    <message>
        <source>Select side to delete items from</source>
        <translation>Seite wählen, von der gelöscht wird</translation>
    </message>
    <message>
        <source>Confirm Copy Operation</source>
        <translation>Kopiervorgang bestätigen</translation>
    </message>
    <message>
        <source>Confirm File Deletion</source>
        <translation>Löschen von Dateien bestätigen</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>Confirm Delete Folder</source>
        <translation>Löschen des Ordners bestätigen</translation>
    </message>
    <message>
        <source>Confirm Delete Readonly</source>
        <translation>Löschen einer schreibgeschützten Datei bestätigen</translation>
    </message>
    <message>
        <source>and ALL ITS CONTENTS will be removed.

Are you sure?</source>
        <translation>und SEIN GESAMTER INHALT werden entfernt.

Sind Sie sicher?</translation>
    </message>
    <message>
        <source>is READONLY.

Delete anyway?</source>
        <translation>ist SCHREIBGESCHÜTZT.

Trotzdem löschen?</translation>
    </message>
    <message>
        <source>Extended attributes were not kept: %1</source>
        <translation>Erweiterte Attribute wurden nicht übernommen: %1</translation>
    </message>
    <message>
        <source>Could not open source file %1</source>
        <translation>Quelldatei %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not open destination file %1</source>
        <translation>Zieldatei %1 konnte nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Could not set file attributes of %1</source>
        <translation>Dateiattribute von %1 konnten nicht gesetzt werden</translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation>Ordner %1 konnte nicht angelegt werden</translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation>%1 konnte nicht gelöscht werden</translation>
    </message>
    <message>
        <source>Could not copy %1</source>
        <translation>%1 konnte nicht kopiert werden</translation>
    </message>
    <message>
        <source> to %1</source>
        <translation> nach %1</translation>
    </message>
    <message>
        <source>Cannot read folder %1</source>
        <translation>Ordner %1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot create backup file - %1</source>
        <translation>Sicherungsdatei kann nicht angelegt werden - %1</translation>
    </message>
    <message>
        <source>%1 changed since it was listed</source>
        <translation>%1 hat sich seit dem Auflisten geändert</translation>
    </message>
    <message>
        <source>Error Code = %1 (%2)</source>
        <translation>Fehlercode = %1 (%2)</translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation>%1 kann nicht geöffnet werden</translation>
    </message>
    <message>
        <source>Cannot open %1. %2</source>
        <translation>%1 kann nicht geöffnet werden. %2</translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation>In %1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation>In %1 kann nicht geschrieben werden: %2</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation>&apos;%1&apos; ist kein gültiges Datum mit Uhrzeit</translation>
    </message>
    <message>
        <source>Unable to run application %1</source>
        <translation>Anwendung %1 kann nicht gestartet werden</translation>
    </message>
    <message>
        <source>Plugin %1 not found</source>
        <translation>Plugin %1 nicht gefunden</translation>
    </message>
    <message>
        <source>File name too long for plugin %1: %2</source>
        <translation>Dateiname zu lang für Plugin %1: %2</translation>
    </message>
    <message>
        <source>The file viewer is not available.</source>
        <translation>Der Dateibetrachter ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Unable to open the help file %1
It should lie in the program&apos;s folder.</source>
        <translation>Die Hilfedatei %1 kann nicht geöffnet werden
Sie sollte im Programmordner liegen.</translation>
    </message>
    <message>
        <source>%1 needs two files: %2</source>
        <translation>%1 braucht zwei Dateien: %2</translation>
    </message>
    <message>
        <source>Existing backup file is readonly.  Replace anyway?</source>
        <translation>Die vorhandene Sicherungsdatei ist schreibgeschützt.  Trotzdem ersetzen?</translation>
    </message>
    <message>
        <source>Cannot delete old backup file.  Save anyway?%1</source>
        <translation>Alte Sicherungsdatei kann nicht gelöscht werden.  Trotzdem speichern?%1</translation>
    </message>
    <message>
        <source>Cannot create backup file.  Save anyway?
%1</source>
        <translation>Sicherungsdatei kann nicht angelegt werden.  Trotzdem speichern?
%1</translation>
    </message>
    <message>
        <source>%1 is not in %2: %3</source>
        <translation>%1 ist nicht in %2: %3</translation>
    </message>
    <message>
        <source>Error loading %1: %2</source>
        <translation>Fehler beim Laden von %1: %2</translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation>Keine reguläre Datei</translation>
    </message>
    <message>
        <source>File(s) changed on disk.  Reload?</source>
        <translation>Datei(en) auf dem Datenträger geändert.  Neu laden?</translation>
    </message>
    <message>
        <source>Lose modifications?</source>
        <translation>Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Unknown encoding: %1</source>
        <translation>Unbekannte Kodierung: %1</translation>
    </message>
    <message>
        <source>Apply new rules and lose modifications?</source>
        <translation>Neue Regeln anwenden und Änderungen verwerfen?</translation>
    </message>
    <message>
        <source>Error saving file

%1</source>
        <translation>Fehler beim Speichern der Datei

%1</translation>
    </message>
    <message>
        <source>Line %1 of %2 holds a character that %3 cannot hold; nothing was written.</source>
        <translation>Zeile %1 von %2 enthält ein Zeichen, das %3 nicht darstellen kann; es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation>Änderungen an %1 speichern?</translation>
    </message>
    <message>
        <source>Write the left side to %1?</source>
        <translation>Die linke Seite nach %1 schreiben?</translation>
    </message>
    <message>
        <source>Write the right side to %1?</source>
        <translation>Die rechte Seite nach %1 schreiben?</translation>
    </message>
    <message>
        <source>Both sides have edits; only one becomes the merge result, and the right side&apos;s edits are lost.

Write the left side (the current one) to %1?</source>
        <translation>Beide Seiten sind bearbeitet; nur eine wird zum Ergebnis der Zusammenführung, die Änderungen der rechten Seite gehen verloren.

Die linke Seite (die aktuelle) nach %1 schreiben?</translation>
    </message>
    <message>
        <source>Both sides have edits; only one becomes the merge result, and the left side&apos;s edits are lost.

Write the right side (the current one) to %1?</source>
        <translation>Beide Seiten sind bearbeitet; nur eine wird zum Ergebnis der Zusammenführung, die Änderungen der linken Seite gehen verloren.

Die rechte Seite (die aktuelle) nach %1 schreiben?</translation>
    </message>
    <message>
        <source>%1

Exit viewer anyway?</source>
        <translation>%1

Betrachter trotzdem verlassen?</translation>
    </message>
    <message>
        <source>Next difference not found</source>
        <translation>Kein nächster Unterschied gefunden</translation>
    </message>
    <message>
        <source>Previous difference not found</source>
        <translation>Kein vorheriger Unterschied gefunden</translation>
    </message>
    <message>
        <source>Line number not found</source>
        <translation>Zeilennummer nicht gefunden</translation>
    </message>
    <message>
        <source>Match not found</source>
        <translation>Keine Übereinstimmung gefunden</translation>
    </message>
    <message>
        <source>Matching</source>
        <translation>Gleich</translation>
    </message>
    <message>
        <source>Newer or differing</source>
        <translation>Neuer oder abweichend</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Älter</translation>
    </message>
    <message>
        <source>Older than %1</source>
        <translation>Älter als %1</translation>
    </message>
    <message>
        <source>Orphaned</source>
        <translation>Verwaist</translation>
    </message>
    <message>
        <source>Folders differing</source>
        <translation>Ordner abweichend</translation>
    </message>
    <message>
        <source>Open in Viewer with &quot;%1&quot;</source>
        <translation>Im Betrachter mit &quot;%1&quot; öffnen</translation>
    </message>
    <message>
        <source>Open &amp;With %1</source>
        <translation>Öffnen &amp;mit %1</translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation>&amp;Keine</translation>
    </message>
    <message>
        <source>Set &amp;Cutoff (%1)</source>
        <translation>&amp;Stichtag setzen (%1)</translation>
    </message>
    <message>
        <source>Change actual timestamps on selected files to match display?</source>
        <translation>Die tatsächlichen Zeitstempel der ausgewählten Dateien an die Anzeige anpassen?</translation>
    </message>
    <message>
        <source>Unable to change the time of:</source>
        <translation>Die Zeit folgender Dateien konnte nicht geändert werden:</translation>
    </message>
    <message>
        <source>Insertion point out of range</source>
        <translation>Einfügeposition außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; rules?</source>
        <translation>Regeln &quot;%1&quot; löschen?</translation>
    </message>
    <message>
        <source>Delete the &quot;%1&quot; session?</source>
        <translation>Sitzung &quot;%1&quot; löschen?</translation>
    </message>
    <message>
        <source>The Open With entry &quot;%1&quot; has no command. Write each entry as name=command line.</source>
        <translation>Der Eintrag &quot;%1&quot; unter Öffnen mit hat keinen Befehl. Jeden Eintrag als Name=Befehlszeile schreiben.</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation>&amp;Ignorieren</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Duovex</source>
        <translation>Duovex</translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation>Bericht speichern unter</translation>
    </message>
    <message>
        <source>Folder Compare Report</source>
        <translation>Ordnervergleichsbericht</translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation>Schnappschuss speichern</translation>
    </message>
    <message>
        <source>Send to &amp;Printer...</source>
        <translation>An &amp;Drucker senden...</translation>
    </message>
    <message>
        <source>Save As &amp;File...</source>
        <translation>Als &amp;Datei speichern...</translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation>In die &amp;Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>About %1</source>
        <translation>Über %1</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation>Gleich:</translation>
    </message>
    <message>
        <source>Mismatches:</source>
        <translation>Abweichend:</translation>
    </message>
    <message>
        <source>Left side only:</source>
        <translation>Nur links:</translation>
    </message>
    <message>
        <source>Right side only:</source>
        <translation>Nur rechts:</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Select left base folder</source>
        <translation>Linken Basisordner wählen</translation>
    </message>
    <message>
        <source>Select right base folder</source>
        <translation>Rechten Basisordner wählen</translation>
    </message>
    <message>
        <source>Show &amp;Any Files</source>
        <translation>&amp;Alle Dateien anzeigen</translation>
    </message>
    <message>
        <source>Show Mismatched &amp;Files</source>
        <translation>&amp;Unterschiedliche Dateien anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Matching Files</source>
        <translation>&amp;Gleiche Dateien anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Double Sides</source>
        <translation>&amp;Beidseitige anzeigen</translation>
    </message>
    <message>
        <source>Show Mismatched Do&amp;uble Sides</source>
        <translation>Beidseitige, &amp;verschiedene anzeigen</translation>
    </message>
    <message>
        <source>Show &amp;Single Sides</source>
        <translation>&amp;Einseitige anzeigen</translation>
    </message>
    <message>
        <source>Show Left Side &amp;Older Files</source>
        <translation>Links ä&amp;ltere Dateien anzeigen</translation>
    </message>
    <message>
        <source>Show Left Side &amp;Newer Files</source>
        <translation>Links &amp;neuere Dateien anzeigen</translation>
    </message>
    <message>
        <source>Show any files</source>
        <translation>Alle Dateien anzeigen</translation>
    </message>
    <message>
        <source>Only show mismatched files</source>
        <translation>Nur unterschiedliche Dateien anzeigen</translation>
    </message>
    <message>
        <source>Only show matching files</source>
        <translation>Nur gleiche Dateien anzeigen</translation>
    </message>
    <message>
        <source>Only show files on both sides</source>
        <translation>Nur Dateien auf beiden Seiten anzeigen</translation>
    </message>
    <message>
        <source>Only show mismatched files on both sides</source>
        <translation>Nur unterschiedliche Dateien auf beiden Seiten anzeigen</translation>
    </message>
    <message>
        <source>Only show files on one side and not the other</source>
        <translation>Nur Dateien anzeigen, die auf einer Seite liegen und nicht auf der anderen</translation>
    </message>
    <message>
        <source>Only show left side older files</source>
        <translation>Nur links ältere Dateien anzeigen</translation>
    </message>
    <message>
        <source>Only show left side newer files</source>
        <translation>Nur links neuere Dateien anzeigen</translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation>Nach &amp;Name sortieren</translation>
    </message>
    <message>
        <source>Sort by T&amp;ype</source>
        <translation>Nach T&amp;yp sortieren</translation>
    </message>
    <message>
        <source>Sort by &amp;Date</source>
        <translation>Nach &amp;Datum sortieren</translation>
    </message>
    <message>
        <source>Sort by Si&amp;ze</source>
        <translation>Nach &amp;Größe sortieren</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>Sort by type</source>
        <translation>Nach Typ sortieren</translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation>Nach Größe sortieren</translation>
    </message>
    <message>
        <source>Left name</source>
        <translation>Linker Name</translation>
    </message>
    <message>
        <source>Left size</source>
        <translation>Linke Größe</translation>
    </message>
    <message>
        <source>Left date</source>
        <translation>Linkes Datum</translation>
    </message>
    <message>
        <source>State</source>
        <translation>Zustand</translation>
    </message>
    <message>
        <source>Right name</source>
        <translation>Rechter Name</translation>
    </message>
    <message>
        <source>Right size</source>
        <translation>Rechte Größe</translation>
    </message>
    <message>
        <source>Right date</source>
        <translation>Rechtes Datum</translation>
    </message>
    <message>
        <source>left linked</source>
        <translation>links verknüpft</translation>
    </message>
    <message>
        <source>right linked</source>
        <translation>rechts verknüpft</translation>
    </message>
    <message>
        <source>left folder only</source>
        <translation>Ordner nur links</translation>
    </message>
    <message>
        <source>left only</source>
        <translation>nur links</translation>
    </message>
    <message>
        <source>right folder only</source>
        <translation>Ordner nur rechts</translation>
    </message>
    <message>
        <source>right only</source>
        <translation>nur rechts</translation>
    </message>
    <message>
        <source>folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation>nicht lesbar</translation>
    </message>
    <message>
        <source>left newer</source>
        <translation>links neuer</translation>
    </message>
    <message>
        <source>right newer</source>
        <translation>rechts neuer</translation>
    </message>
    <message>
        <source>same</source>
        <translation>gleich</translation>
    </message>
    <message>
        <source>differs</source>
        <translation>verschieden</translation>
    </message>
    <message>
        <source>older than cutoff</source>
        <translation>älter als Stichtag</translation>
    </message>
    <message>
        <source>The contents could not be read: the pair is shown as mismatched.</source>
        <translation>Der Inhalt konnte nicht gelesen werden: das Paar wird als abweichend gezeigt.</translation>
    </message>
    <message>
        <source>&amp;Matching Files:</source>
        <translation>&amp;Gleiche Dateien:</translation>
    </message>
    <message>
        <source>&amp;Newer Files:</source>
        <translation>&amp;Neuere Dateien:</translation>
    </message>
    <message>
        <source>&amp;Older Files:</source>
        <translation>Ä&amp;ltere Dateien:</translation>
    </message>
    <message>
        <source>Files Older Than &amp;Cutoff:</source>
        <translation>Dateien älter als &amp;Stichtag:</translation>
    </message>
    <message>
        <source>&amp;Single Side (Orphaned) Files:</source>
        <translation>&amp;Einseitige (verwaiste) Dateien:</translation>
    </message>
    <message>
        <source>File Comparison Rules - %1</source>
        <translation>Dateivergleichsregeln - %1</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>spacer</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>&amp;Matching Text:</source>
        <translation>&amp;Gleicher Text:</translation>
    </message>
    <message>
        <source>&amp;Similar Text:</source>
        <translation>Ä&amp;hnlicher Text:</translation>
    </message>
    <message>
        <source>&amp;Different Text:</source>
        <translation>&amp;Abweichender Text:</translation>
    </message>
    <message>
        <source>minor difference</source>
        <translation>geringfügiger Unterschied</translation>
    </message>
    <message>
        <source>Left line</source>
        <translation>Linke Zeile</translation>
    </message>
    <message>
        <source>Left text</source>
        <translation>Linker Text</translation>
    </message>
    <message>
        <source>Right line</source>
        <translation>Rechte Zeile</translation>
    </message>
    <message>
        <source>Right text</source>
        <translation>Rechter Text</translation>
    </message>
    <message>
        <source>Open file</source>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation>Änderungen speichern</translation>
    </message>
    <message>
        <source>Reload both files</source>
        <translation>Beide Dateien neu laden</translation>
    </message>
    <message>
        <source>Previous difference</source>
        <translation>Vorheriger Unterschied</translation>
    </message>
    <message>
        <source>Next difference</source>
        <translation>Nächster Unterschied</translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation>Nach links rollen</translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation>Nach rechts rollen</translation>
    </message>
    <message>
        <source>Close the viewer</source>
        <translation>Betrachter schließen</translation>
    </message>
    <message>
        <source>Undo edit</source>
        <translation>Bearbeitung rückgängig machen</translation>
    </message>
    <message>
        <source>Open File - Left Side</source>
        <translation>Datei öffnen - linke Seite</translation>
    </message>
    <message>
        <source>Open File - Right Side</source>
        <translation>Datei öffnen - rechte Seite</translation>
    </message>
    <message>
        <source>Reopen with Encoding - Left Side</source>
        <translation>Mit Kodierung neu öffnen - linke Seite</translation>
    </message>
    <message>
        <source>Reopen with Encoding - Right Side</source>
        <translation>Mit Kodierung neu öffnen - rechte Seite</translation>
    </message>
    <message>
        <source>%1 section(s) different</source>
        <translation>%1 Abschnitt(e) verschieden</translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation>Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Encoding (any iconv name):</source>
        <translation>Kodierung (beliebiger iconv-Name):</translation>
    </message>
    <message>
        <source>Save As</source>
        <translation>Speichern unter</translation>
    </message>
    <message>
        <source>%1 item(s)</source>
        <translation>%1 Element(e)</translation>
    </message>
    <message>
        <source>%1 file(s), %2</source>
        <translation>%1 Datei(en), %2</translation>
    </message>
    <message>
        <source>%1 file(s), %2  (%3 free on %4)</source>
        <translation>%1 Datei(en), %2  (%3 frei auf %4)</translation>
    </message>
    <message>
        <source>Selected: %1</source>
        <translation>Ausgewählt: %1</translation>
    </message>
    <message>
        <source>%1 bytes</source>
        <translation>%1 Bytes</translation>
    </message>
    <message>
        <source>Copying...</source>
        <translation>Kopieren...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Expanding...</source>
        <translation>Aufklappen...</translation>
    </message>
    <message>
        <source>Refreshing...</source>
        <translation>Aktualisieren...</translation>
    </message>
    <message>
        <source>Searching...</source>
        <translation>Suchen...</translation>
    </message>
    <message>
        <source>Formatting Text for Display...</source>
        <translation>Text wird für die Anzeige aufbereitet...</translation>
    </message>
    <message>
        <source>Files are identical</source>
        <translation>Dateien sind identisch</translation>
    </message>
    <message>
        <source>Files DO NOT match</source>
        <translation>Dateien sind NICHT gleich</translation>
    </message>
    <message>
        <source>Quick compare failed</source>
        <translation>Schnellvergleich fehlgeschlagen</translation>
    </message>
    <message>
        <source>Text-Based Compare</source>
        <translation>Textbasierter Vergleich</translation>
    </message>
    <message>
        <source>Binary Compare</source>
        <translation>Binärer Vergleich</translation>
    </message>
    <message>
        <source>All %1 file(s) match</source>
        <translation>Alle %1 Datei(en) gleich</translation>
    </message>
    <message>
        <source>File mismatch(es)</source>
        <translation>Datei(en) verschieden</translation>
    </message>
    <message>
        <source>%1 takes no other arguments</source>
        <translation>%1 nimmt keine weiteren Argumente</translation>
    </message>
    <message>
        <source>only one of --compare, --diff, --report and --snapshot may be given</source>
        <translation>nur eine der Optionen --compare, --diff, --report und --snapshot ist erlaubt</translation>
    </message>
    <message>
        <source>--snapshot needs a side and a file</source>
        <translation>--snapshot braucht eine Seite und eine Datei</translation>
    </message>
    <message>
        <source>--snapshot takes the side left or right, not %1</source>
        <translation>--snapshot nimmt die Seite left oder right, nicht %1</translation>
    </message>
    <message>
        <source>--snapshot needs a file name</source>
        <translation>--snapshot braucht einen Dateinamen</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 braucht einen Wert</translation>
    </message>
    <message>
        <source>--session needs a session name</source>
        <translation>--session braucht einen Sitzungsnamen</translation>
    </message>
    <message>
        <source>unknown display mode: %1</source>
        <translation>unbekannter Anzeigemodus: %1</translation>
    </message>
    <message>
        <source>unknown encoding: %1</source>
        <translation>unbekannte Kodierung: %1</translation>
    </message>
    <message>
        <source>unknown option: %1</source>
        <translation>unbekannte Option: %1</translation>
    </message>
    <message>
        <source>no mode given: --compare, --diff, --report or --snapshot</source>
        <translation>kein Modus angegeben: --compare, --diff, --report oder --snapshot</translation>
    </message>
    <message>
        <source>%1 does not go with %2</source>
        <translation>%1 passt nicht zu %2</translation>
    </message>
    <message>
        <source>--session takes its folders from the session, not operands</source>
        <translation>--session nimmt die Ordner aus der Sitzung, nicht aus Operanden</translation>
    </message>
    <message>
        <source>%1 needs two operands</source>
        <translation>%1 braucht zwei Operanden</translation>
    </message>
    <message>
        <source>Unknown session: %1</source>
        <translation>Unbekannte Sitzung: %1</translation>
    </message>
    <message>
        <source>Unknown rules set: %1</source>
        <translation>Unbekannter Regelsatz: %1</translation>
    </message>
    <message>
        <source>Cannot read folder: %1: %2</source>
        <translation>Ordner kann nicht gelesen werden: %1: %2</translation>
    </message>
    <message>
        <source>Error: Unable to write the report: %1</source>
        <translation>Fehler: Der Bericht kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot name folder: %1: %2</source>
        <translation>Ordner kann nicht benannt werden: %1: %2</translation>
    </message>
    <message>
        <source>read error</source>
        <translation>Lesefehler</translation>
    </message>
    <message>
        <source>Cannot read file: %1: %2</source>
        <translation>Datei kann nicht gelesen werden: %1: %2</translation>
    </message>
    <message>
        <source>Unable to write to standard output: %1</source>
        <translation>In die Standardausgabe kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Usage:
</source>
        <translation>Aufruf:
</translation>
    </message>
    <message>
        <source>  duovex                        the folder window on the most recent session
</source>
        <translation>  duovex                        das Ordnerfenster mit der letzten Sitzung
</translation>
    </message>
    <message>
        <source>  duovex SESSION                the folder window on a saved session
</source>
        <translation>  duovex SESSION                das Ordnerfenster mit einer gespeicherten Sitzung
</translation>
    </message>
    <message>
        <source>  duovex LEFT RIGHT             two folders: the folder window;
                                two files: the two-file window
</source>
        <translation>  duovex LEFT RIGHT             zwei Ordner: das Ordnerfenster;
                                zwei Dateien: das Fenster für zwei Dateien
</translation>
    </message>
    <message>
        <source>  duovex --view FILE1 FILE2     the two files straight in the viewer
                                (two folders: the folder window)
</source>
        <translation>  duovex --view FILE1 FILE2     die zwei Dateien direkt im Betrachter
                                (zwei Ordner: das Ordnerfenster)
</translation>
    </message>
    <message>
        <source>  duovex --output FILE FILE1 FILE2
      the two files in the viewer, Save writing the edited side to FILE;
      exit 0 when FILE was written, 1 when not
</source>
        <translation>  duovex --output FILE FILE1 FILE2
      die zwei Dateien im Betrachter, Speichern schreibt die bearbeitete Seite
      nach FILE; Ende mit 0, wenn FILE geschrieben wurde, sonst 1
</translation>
    </message>
    <message>
        <source>  duovex [--rules NAME] --compare FILE1 FILE2
      compare the contents; exit 0 identical, 1 different, 2 failed
</source>
        <translation>  duovex [--rules NAME] --compare FILE1 FILE2
      die Inhalte vergleichen; Ende mit 0 gleich, 1 verschieden, 2 fehlgeschlagen
</translation>
    </message>
    <message>
        <source>  duovex [--rules NAME] [--side-by-side] [--no-line-numbers] --diff FILE1 FILE2
      write the differences report; exit 0 match, 1 differ, 2 failed
      --encoding NAME (both sides), --left-encoding NAME, --right-encoding NAME:
      read the files in NAME (any iconv name) instead of detecting it
</source>
        <translation>  duovex [--rules NAME] [--side-by-side] [--no-line-numbers] --diff FILE1 FILE2
      den Unterschiedsbericht schreiben; Ende mit 0 gleich, 1 verschieden,
      2 fehlgeschlagen
      --encoding NAME (beide Seiten), --left-encoding NAME, --right-encoding NAME:
      die Dateien in NAME (jeder Name von iconv) lesen, statt sie zu erkennen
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
      den Bericht des Ordnervergleichs schreiben (--hidden: auch versteckte
      Dateien; eine MASK mit &quot;/&quot; am Ende nennt Ordner: --filter &apos;-node_modules/&apos;);
      Ende mit 0 gleich, 1 verschieden, 2 fehlgeschlagen
      MODE: any, mismatched, matching, both, mismatched-both, single,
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
      den Schnappschuss von SIDE (left oder right) nach FILE schreiben
      (- für die Standardausgabe), jeder Ordner gelistet; Ende mit 0 ganz
      geschrieben, 2 wenn eine Datei oder ein Ordner nicht gelesen oder FILE
      nicht geschrieben werden konnte
</translation>
    </message>
    <message>
        <source>  --session NAME in place of LEFT RIGHT (--report, --snapshot): the saved
      session&apos;s folders, filters, rules, time-zone offsets and display filter,
      with hidden files, folders and the cutoff as the folder window has them
</source>
        <translation>  --session NAME statt LEFT RIGHT (--report, --snapshot): Ordner, Filter,
      Regeln, Zeitzonenversätze und Anzeigefilter der gespeicherten Sitzung,
      versteckte Dateien, Ordner und der Stichtag wie im Ordnerfenster eingestellt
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
        <translation>Optionen stehen vor den Operanden; &quot;--&quot; beendet sie.
/dev/null wird als leere Datei gelesen.
</translation>
    </message>
    <message>
        <source>duovex: no display to show a window on (DISPLAY is not set)</source>
        <translation>duovex: keine Anzeige, auf der ein Fenster erscheinen kann (DISPLAY ist nicht gesetzt)</translation>
    </message>
    <message>
        <source>duovex: cannot load the window library: %1</source>
        <translation>duovex: die Fensterbibliothek kann nicht geladen werden: %1</translation>
    </message>
    <message>
        <source>duovex: the window library has no entry point</source>
        <translation>duovex: die Fensterbibliothek hat keinen Einstiegspunkt</translation>
    </message>
    <message>
        <source>%1 (the defaults are used)</source>
        <translation>%1 (die Voreinstellungen werden verwendet)</translation>
    </message>
    <message>
        <source>Error: Out of memory comparing %1 and %2</source>
        <translation>Fehler: Kein Speicher mehr beim Vergleich von %1 und %2</translation>
    </message>
    <message>
        <source>Error: Out of memory</source>
        <translation>Fehler: Kein Speicher mehr</translation>
    </message>
    <message>
        <source>duovex: %1</source>
        <translation>duovex: %1</translation>
    </message>
    <message>
        <source>Error: %1</source>
        <translation>Fehler: %1</translation>
    </message>
    <message>
        <source>Can&apos;t open %1 (%2).

File skipped.</source>
        <translation>%1 kann nicht geöffnet werden (%2).

Datei übersprungen.</translation>
    </message>
    <message>
        <source>Error processing %1
%2

Comparison skipped.</source>
        <translation>Fehler beim Verarbeiten von %1
%2

Vergleich übersprungen.</translation>
    </message>
    <message>
        <source>the file has no byte order mark</source>
        <translation>die Datei hat keine Bytereihenfolge-Markierung</translation>
    </message>
    <message>
        <source>the text is not valid UTF-8</source>
        <translation>der Text ist kein gültiges UTF-8</translation>
    </message>
    <message>
        <source>byte %1 is not %2</source>
        <translation>Byte %1 ist nicht %2</translation>
    </message>
    <message>
        <source>the text does not convert back to the same bytes</source>
        <translation>der Text ergibt zurückgewandelt nicht dieselben Bytes</translation>
    </message>
    <message>
        <source>Unable to read %1: %2</source>
        <translation>%1 kann nicht gelesen werden: %2</translation>
    </message>
    <message>
        <source>Warning: %1</source>
        <translation>Warnung: %1</translation>
    </message>
    <message>
        <source>Information: %1</source>
        <translation>Information: %1</translation>
    </message>
    <message>
        <source>Confirmation: %1</source>
        <translation>Bestätigung: %1</translation>
    </message>
    <message>
        <source>Message: %1</source>
        <translation>Meldung: %1</translation>
    </message>
</context>
</TS>
