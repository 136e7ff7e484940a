<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="tr">
<context>
    <name>Tovarin</name>
    <message>
        <source>Favoriler</source>
        <translation>Favourites</translation>
    </message>
</context>
</TS>
