# Typed forms the trainer takes for the full ones, key=value: where the right answer holds the key,
# the value in its place is right too (ё is commonly written as е).
# Written in the profile's code page (Windows-1251).
ё=е
Ё=Е
