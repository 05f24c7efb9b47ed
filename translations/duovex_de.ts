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
    <message>
        <source>Left folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to &amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>N&amp;o to All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to replace:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>with the OLDER version:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files to sync</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No files to sync

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 older than the cutoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 not shown by the display filter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy 1 item

from %1
to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy %1 items

from %2
to %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t copy to same folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t copy %1 onto itself</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t copy folder %1 into itself
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t %1 %2
%3 is a link: nothing is written into a folder reached through a link</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to replace:
%1
with the OLDER version:
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete these %1 items?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select side to delete items from</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Copy Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm File Deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm Delete Readonly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>and ALL ITS CONTENTS will be removed.

Are you sure?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>is READONLY.

Delete anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extended attributes were not kept: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open source file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not open destination file %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not set file attributes of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not delete %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not copy %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read folder %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create backup file - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 changed since it was listed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Code = %1 (%2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Can&apos;t open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open %1. %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to write to %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is not a valid date and time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to run application %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plugin %1 not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name too long for plugin %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file viewer is not available.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to open the help file %1
It should lie in the program&apos;s folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 needs two files: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Existing backup file is readonly.  Replace anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot delete old backup file.  Save anyway?%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create backup file.  Save anyway?
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is not in %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a regular file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File(s) changed on disk.  Reload?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lose modifications?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown encoding: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply new rules and lose modifications?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error saving file

%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line %1 of %2 holds a character that %3 cannot hold; nothing was written.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the left side to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write the right side to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides have edits; only one becomes the merge result, and the right side&apos;s edits are lost.

Write the left side (the current one) to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both sides have edits; only one becomes the merge result, and the left side&apos;s edits are lost.

Write the right side (the current one) to %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1

Exit viewer anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next difference not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous difference not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line number not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matching</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer or differing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older than %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orphaned</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders differing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in Viewer with &quot;%1&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open &amp;With %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set &amp;Cutoff (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change actual timestamps on selected files to match display?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to change the time of:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insertion point out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot; rules?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete the &quot;%1&quot; session?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Open With entry &quot;%1&quot; has no command. Write each entry as name=command line.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duovex</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Report As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder Compare Report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Send to &amp;Printer...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As &amp;File...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Copy to Clipboard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Matches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mismatches:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left side only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right side only:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select left base folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select right base folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Any Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mismatched &amp;Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Matching Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Double Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Mismatched Do&amp;uble Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show &amp;Single Sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Left Side &amp;Older Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Left Side &amp;Newer Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show any files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show mismatched files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show matching files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show files on both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show mismatched files on both sides</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show files on one side and not the other</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show left side older files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Only show left side newer files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by T&amp;ype</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by &amp;Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by Si&amp;ze</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>State</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left linked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right linked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left folder only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right folder only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unreadable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>left newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>right newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>same</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>differs</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>older than cutoff</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The contents could not be read: the pair is shown as mismatched.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Matching Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Newer Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Older Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files Older Than &amp;Cutoff:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Single Side (Orphaned) Files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Comparison Rules - %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>spacer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Matching Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Similar Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Different Text:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>minor difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right text</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reload both files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scroll right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close the viewer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File - Left Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open File - Right Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen with Encoding - Left Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen with Encoding - Right Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 section(s) different</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Encoding (any iconv name):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save As</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
