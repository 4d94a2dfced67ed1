// Placeholder translation unit until the foundation lands.
