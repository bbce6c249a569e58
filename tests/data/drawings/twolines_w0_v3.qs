/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : c:\d\other_lines\two.txt
* Données provenant de (liaisons) : c:\d\pct_files\two.txt
* Données provenant de bordures de largeur : 0
*
*  1 y=0* x + 0	 : main
*  2 y=0.5* x + 0	 : secondary
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*
* longueur lignes secondaires
*
*  2 length = 11.1803398132324	 ; secondary
*
*/

addLayer('signature','black','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('signature');
addSimpleText("from Vemo-Quorel c3.1.2 : <date> ; mycam",0.0,-5.0,3.0,0.0,'standard',RS.VAlignTop,RS.HAlignLeft,false,false);



addLayer('edges','blue','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('edges');

addLine(0,0,10,0);
addLine(0,0,10,5);

addLayer('liaisons','limegreen','CONTINUOUS',RLineweight.Weight025);
setCurrentLayer('liaisons');
addLine(5,0,5,2.5);
