#pragma once

// Start-up preparation of the inference libraries, before any engine or worker thread exists:
// the value types that travel through queued connections, the tensor library's back ends, the
// speech and language libraries' log hooks, the language-model back end and the list of compute
// devices in the log. Main thread only, once per process; nothing here stops start-up. Its own log
// line carries logSource, main's source path.
class QString;
void prepareEngines(const QString &logSource);
