/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : c:\d\other_lines\two.txt
* Données provenant de (liaisons) : c:\d\pct_files\two.txt
* Données provenant de bordures de largeur : 1
*
*  1 y=0* x + 0	 : main
*  2 y=1* x + -20	 : main
*  3 y=0* x + 0	 : secondary
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*  2 length = 14.1421356201172	 ; main
*  2 length = 14.142135623731	 ; border 1
*  2 length = 14.142135623731	 ; border 2
*
* longueur lignes secondaires
*
*  3 length = 20	 ; secondary
*
*/

addLayer('signature','black','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('signature');
addSimpleText("from Vemo-Quorel c3.1.2 : <date> ; mycam",0.0,-5.0,3.0,0.0,'standard',RS.VAlignTop,RS.HAlignLeft,false,false);



addLayer('edges','blue','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('edges');

addLine(0,0,10,0);
addLine(20,0,30,10);
addLine(0,0,20,0);

addLayer('borders','black','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('borders');
addLine(20,1,30,11);
addLine(20,-1,30,9);
