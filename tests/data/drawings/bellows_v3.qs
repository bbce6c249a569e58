/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : c:\d\other_lines\two.txt
* Données provenant de (liaisons) : c:\d\pct_files\two.txt
* Données provenant de bordures de largeur : 1.5
*
*  1 y=0* x + 0	 : main
*  2 y=0* x + 10	 : main
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*  1 length = 10	 ; border 1
*  1 length = 10	 ; border 2
*  2 length = 10	 ; main
*  2 length = 10	 ; border 1
*  2 length = 10	 ; border 2
*
* longueur lignes secondaires
*
*
*/

addLayer('signature','black','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('signature');
addSimpleText("from Vemo-Quorel c3.1.2 : <date> ; mycam",0.0,-5.0,3.0,0.0,'standard',RS.VAlignTop,RS.HAlignLeft,false,false);



addLayer('edges','blue','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('edges');

addLine(0,0,10,0);
addLine(0,10,10,10);

addLayer('borders','black','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('borders');
addLine(0,1.5,10,1.5);
addLine(0,-1.5,10,-1.5);
addLine(0,11.5,10,11.5);
addLine(0,8.5,10,8.5);

addLayer('liaisons','limegreen','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('liaisons');
addLine(2,0,2,10);
addLine(4,0,4,10);
addLine(6,0,6,10);

addLayer('diagonals','darkgray','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('diagonals');
addLine(2,0,4,0);
addLine(4,0,6,0);
addLine(2,10,4,10);
addLine(4,10,6,10);
