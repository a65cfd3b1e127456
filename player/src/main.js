// Placeholder entry point of the player; the shell replaces it.
document.getElementById('objzuk');
