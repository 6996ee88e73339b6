#pragma once

class QWebEnginePage;
class QWebEngineProfile;

// A page shown in a browser pane is untrusted (a template from the web, a downloaded
// page): it may use the network like a browser, but it never reads the computer's files,
// writes a download or gets a permission.

// Settings, request filter and download refusal for the profile every pane shares.
void sandboxProfile(QWebEngineProfile *profile);
// Refuses, without asking, every permission the page asks for.
void refusePermissions(QWebEnginePage *page);
