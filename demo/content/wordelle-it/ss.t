# Typed forms the trainer takes for the full ones, key=value: where the right answer holds the key,
# the value in its place is right too (a final accent typed as an apostrophe, as on keyboards
# without Italian letters). Written in the profile's code page (Windows-1252).
à=a'
è=e'
é=e'
ì=i'
ò=o'
ù=u'
È=E'
