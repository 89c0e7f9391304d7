// Seen first by the cores' compiles (cmake/tervan.cmake, tv_deliverable):
// every Qt widget header includes this file, so a widget header included into
// calculation code stops the compile here. Widgets belong in forms/ and ui/.
#error "A core does not use widgets: move this code to the deliverable's forms/ folder or to ui/."
