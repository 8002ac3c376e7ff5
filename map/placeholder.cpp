// Screens of this subsystem are added here.
