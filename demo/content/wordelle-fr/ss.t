# Typed forms the trainer takes for the full ones, key=value: where the right answer holds the key,
# the value in its place is right too (the joined letters typed apart).
# Written in the profile's code page (Windows-1252).
œ=oe
Œ=Oe
æ=ae
