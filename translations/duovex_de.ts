<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>Duovex</name>
    <message>
        <source>&amp;View Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type or paste a folder; Enter shows it in the tree</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Path Not Found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Instead, use:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start new, untitled session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xclude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leave out folders that source trees often hold</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All of these</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File compare rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Rules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save these settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Use Untitled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use these settings without saving</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel changes to session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show this dialog on startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Session</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save current settings as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on &amp;LEFT side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>on &amp;RIGHT side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Doing...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Print</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duovex Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Words to look for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compares two folder trees and two text files side by side.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set Cutoff Date, Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files older than this will appear in &quot;older than cutoff&quot; color, and may be excluded in the display.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Disable cutoff feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filename:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Part of a file name, or a mask such as *.cpp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search every folder, closed ones too, from the focused row on (F3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legend:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer or differing: the newer file of a pair, or both files of a pair that differs with equal times (in size, say)
Older: the older file of a pair
Orphaned: a file on one side only
Folders differing: a listed folder holding, at any depth, files that differ or are on one side only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Session Settings...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize Right --&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-- Synchronize Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronize to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open in Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lin&amp;k</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Quick Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Right --&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;-- Copy &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Delete...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rena&amp;me...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup Files Before Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backup files before copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison &amp;Info...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Snapshot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust &amp;Left Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adjust &amp;Right Time Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find Filename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find a file in every folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find &amp;Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the next file of that name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Display Filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Cutoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Toolbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Statusbar</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expand All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open all folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Collapse All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close all folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Comparison &amp;Rules...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File comparison rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Main Window Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure T&amp;oolbar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help Topics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;About...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy &amp;Right--&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Acquire Cutoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Expand Subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set as &amp;Base Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Link - Open in Viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel Link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Configure Toolbar...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Main Window Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Appearance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open With</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Session Settings&quot; &amp;Dialog on Startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Hidden/&amp;System Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show A&amp;rchive Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable &quot;&amp;Older Than&quot; Cutoff Feature</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirmations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm File &amp;Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Creating Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Copy Over Readonly Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm File &amp;Viewing  (command line operation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Comparison Rules:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;New...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Modify...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Spots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flat &amp;Toolbar Buttons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Report Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File Extensions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install &amp;New Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Remove Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(use a forward slash to represent a null extension)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;External Applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Parameters:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%f</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>filename (clicked over)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%l</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>current line number (when in viewer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(To pass both left and right filenames to application, specify %f twice)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Install New Plugin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of &amp;library:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note:  The plugin&apos;s library file  should be placed in the Duovex program folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name for Rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy from:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Define Minor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Weights</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark Files As Different If Following Differ:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Timestamp</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At Least 2 Seconds Apart</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Type (extension)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Archive Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hidden Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readonly Attribute</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Entire Contents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare CRC Values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use &amp;Text-Based Content Comparison</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab Stops</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Every</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>character positions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Initial Match Requirement</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Skew Tolerance (how far to look for match)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Suppress &amp;Recursion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore Minor &amp;Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minor Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Leading Whitespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Trailing Whitespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Embedded Whitespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>/* Text Within Slash-Asterisk */</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(* Text Within Paren-Asterisk *)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>{ Text Within Curly Braces }</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text Beginning With:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fortran Comments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Literals (differences are major)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;Enclosed in Single Quotes&apos;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;Enclosed in Double Quotes&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight/Match String (one per line):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line Termination</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;onsistent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Flexible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Starting Column</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ending Column (use zero for end of line)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently On Toolbar:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Visible, Available:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a button away or press Delete to take it off the toolbar; Ctrl+Up and Ctrl+Down move it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag a button onto the toolbar, or press Insert to add it after the toolbar&apos;s current entry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Toolbar &amp;Position:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Reset Defaults</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Viewer Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find Next Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Position Only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>S&amp;elect Lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing Text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Blank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;rosshatch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>C&amp;olor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select &amp;Color...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal &amp;Lines Between Mismatches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Header Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Body Font...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side-By-Side Layout</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include Line Numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Synchronizing Text...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Next Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Previous Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Go To Line...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Find...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Undo Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Save...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Backup Before Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen with &amp;Encoding...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Viewer Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Differences &amp;Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just &amp;Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just &amp;Major Differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Whitespace</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll &amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to a line by its number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find text in either file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find the next line with the text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected lines of the left file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Del R</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the selected lines of the right file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show all lines</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Diffs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show just the differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Major</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show just the major differences</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show spaces and tabs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the file comparison rules</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit the viewer options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Produce a differences report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line #:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At &amp;Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just &amp;Left Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Just &amp;Right Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Both Sides (w/Tab)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparison incomplete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files match</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Readonly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compared lines</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
