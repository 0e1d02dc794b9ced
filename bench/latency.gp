# The reaction times' distributions, one curve per program and reaction:
#   gnuplot -e "samples='FILE'; output='PNG'; title_text='...'" latency.gp
set terminal pngcairo size 900,520 font "DejaVu Sans,10"
set output output
set title title_text
set xlabel "milliseconds from the notification to the change on screen (log scale)"
set ylabel "trials reacted within (%)"
set logscale x
set yrange [0:100]
set grid xtics ytics mxtics
set key right bottom
plot samples index 0 using 1:2 with lines lw 2 lc rgb "#1f4e9a" title "velumbra, show", \
     samples index 1 using 1:2 with lines lw 2 lc rgb "#2a9d3a" title "floor, show", \
     samples index 2 using 1:2 with lines lw 2 lc rgb "#999999" title "bare window, show", \
     samples index 3 using 1:2 with lines lw 2 dt 2 lc rgb "#1f4e9a" title "velumbra, hide", \
     samples index 4 using 1:2 with lines lw 2 dt 2 lc rgb "#2a9d3a" title "floor, hide", \
     samples index 5 using 1:2 with lines lw 2 dt 2 lc rgb "#999999" title "bare window, hide"
