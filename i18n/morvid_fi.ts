<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fi_FI">
<context>
    <name>EnginePolicy</name>
    <message>
        <source>The app stopped unexpectedly during &apos;%1&apos;</source>
        <translation>Sovellus pysähtyi odottamatta vaiheessa &apos;%1&apos;</translation>
    </message>
</context>
<context>
    <name>SummaryPresets</name>
    <message>
        <source>Interview</source>
        <translation>Haastattelu</translation>
    </message>
    <message>
        <source>Lecture</source>
        <translation>Luento</translation>
    </message>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Voice memo</source>
        <translation>Äänimuistio</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Oma</translation>
    </message>
</context>
<context>
    <name>AudioManager</name>
    <message>
        <source>Recovered recording</source>
        <translation>Palautettu tallenne</translation>
    </message>
    <message>
        <source>Cannot connect to the sound system. Check that PulseAudio or PipeWire is running.</source>
        <translation>Äänijärjestelmään ei saada yhteyttä. Tarkista, että PulseAudio tai PipeWire on käynnissä.</translation>
    </message>
    <message>
        <source>No microphone was found.</source>
        <translation>Mikrofonia ei löytynyt.</translation>
    </message>
    <message>
        <source>No audio output device was found.</source>
        <translation>Äänilähtölaitetta ei löytynyt.</translation>
    </message>
    <message>
        <source>The microphone could not be opened.</source>
        <translation>Mikrofonia ei voitu avata.</translation>
    </message>
    <message>
        <source>The computer&apos;s audio output could not be recorded.</source>
        <translation>Tietokoneen äänilähtöä ei voitu tallentaa.</translation>
    </message>
    <message>
        <source>The folder for recordings could not be created.</source>
        <translation>Tallenteiden kansiota ei voitu luoda.</translation>
    </message>
    <message>
        <source>The recording file could not be created.</source>
        <translation>Tallennetiedostoa ei voitu luoda.</translation>
    </message>
    <message>
        <source>The audio devices could not be started.</source>
        <translation>Äänilaitteita ei voitu käynnistää.</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Meeting</source>
        <translation>Kokous</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallenne</translation>
    </message>
</context>
<context>
    <name>TranscriptionManager</name>
    <message>
        <source>Detect automatically</source>
        <translation>Tunnista automaattisesti</translation>
    </message>
</context>
<context>
    <name>Dates</name>
    <message>
        <source>MMM d, yyyy</source>
        <extracomment>Qt date pattern: d is the day, M the month number, MMM the short month name, yyyy the year. German: &quot;d. MMM yyyy&quot;.</extracomment>
        <translation>d.M.yyyy</translation>
    </message>
</context>
<context>
    <name>AppDialog</name>
    <message>
        <source>Confirm</source>
        <translation>Vahvista</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kumoa</translation>
    </message>
</context>
<context>
    <name>FolderMenu</name>
    <message>
        <source>All recordings</source>
        <translation>Kaikki tallenteet</translation>
    </message>
    <message>
        <source>No folder</source>
        <translation>Ei kansiota</translation>
    </message>
    <message>
        <source>New folder...</source>
        <translation>Uusi kansio...</translation>
    </message>
    <message>
        <source>Rename &quot;%1&quot;...</source>
        <translation>Nimeä ”%1” uudelleen...</translation>
    </message>
    <message>
        <source>Delete &quot;%1&quot;...</source>
        <translation>Poista ”%1”...</translation>
    </message>
</context>
<context>
    <name>RecordingCard</name>
    <message>
        <source>Transcribed</source>
        <translation>Litteroitu</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Yhteenveto valmis</translation>
    </message>
</context>
<context>
    <name>RecordingRow</name>
    <message>
        <source>Transcribe...</source>
        <translation>Litteroi…</translation>
    </message>
    <message>
        <source>Transcribe again...</source>
        <translation>Litteroi uudelleen…</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Nimeä uudelleen</translation>
    </message>
    <message>
        <source>Move to folder</source>
        <translation>Siirrä kansioon</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Poista</translation>
    </message>
    <message>
        <source>Transcribed</source>
        <translation>Litteroitu</translation>
    </message>
    <message>
        <source>Summarized</source>
        <translation>Yhteenveto valmis</translation>
    </message>
</context>
<context>
    <name>RecordingToolbar</name>
    <message>
        <source>Recording Paused</source>
        <translation>Tallennus keskeytetty</translation>
    </message>
    <message>
        <source>Recording</source>
        <translation>Tallennetaan</translation>
    </message>
    <message>
        <source>Saving recording…</source>
        <translation>Tallennetta tallennetaan…</translation>
    </message>
    <message>
        <source>Ready to Record</source>
        <translation>Valmis tallentamaan</translation>
    </message>
    <message>
        <source>No sound from the microphone.</source>
        <translation>Mikrofonista ei kuulu ääntä.</translation>
    </message>
    <message>
        <source>Check microphone settings</source>
        <translation>Tarkista mikrofonin asetukset</translation>
    </message>
    <message>
        <source>Record from App</source>
        <translation>Tallenna ohjelmasta</translation>
    </message>
    <message>
        <source>Microphone Recording</source>
        <translation>Mikrofonitallennus</translation>
    </message>
    <message>
        <source>stop</source>
        <translation>lopeta</translation>
    </message>
    <message>
        <source>pause</source>
        <translation>tauko</translation>
    </message>
    <message>
        <source>resume</source>
        <translation>jatka</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Kumoa</translation>
    </message>
</context>
</TS>
