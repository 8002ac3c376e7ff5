// The skinned button is added here.
