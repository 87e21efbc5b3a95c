<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zz">
<context>
    <name>Probe</name>
    <message>
        <source>Left behind</source>
        <translation>probe catalogue</translation>
    </message>
</context>
</TS>
