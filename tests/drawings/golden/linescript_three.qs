/**
* From : Vemo-Quorel
* created on <date>
*
* Données provenant de (formes) : <work>/drawings/threelines.txt
* Données provenant de (liaisons) : 
* Données provenant de bordures de largeur : 0
*
*  1 y=0* x + 0	 : main
*  2 y=0.125* x + 4.875	 : main
*  3 y=0.5* x + 9	 : main
*
* longueur lignes principales et leurs bordures
*
*  1 length = 10	 ; main
*  2 length = 8.06225776672363	 ; main
*  3 length = 4.4721360206604	 ; main
*
* longueur lignes secondaires
*
*
*/
var doc;       // current document
var view;      // current document view
var redpen;
var bluepen;
var greenpen;
redpen=new Pen(255,0,0);
bluepen=new Pen(0,0,255);
greypen1=new Pen(100,100,100);
greypen2=new Pen(200,200,200);
blackpen1=new Pen(0,0,0);
greenpen1=new Pen(0,255,0);
greenpen2=new Pen(0,125,0);


var sidepen;
var toppen;
sidepen =new Pen(255,255,0);
toppen=new Pen(255,0,255);
function main(){
doc = new Document;
view = new View;
var layers=['signature', 'edges', 'links', 'right', 'left', 'top', 'bottom', 'diagonals', ''];
output_l1();



fsignature()
}
function fsignature() {
doc.addLayer('signature',bluepen);
doc.setActiveLayer('signature');
var text;
text = new Text(doc,"from Vemo-Quorel c3.1.2 : <date> ; ",'standard',0.0,-5.0,3.0,0.0,1.0,'Top','Left');
doc.addEntity(text);}


function output_l1() {
doc.addLayer('edges',bluepen);
doc.setActiveLayer('edges');


var pta1, ptb1;
pta1= new Vector(0,0);
ptb1=new Vector(10,0);
var lin1;
lin1= new Line(doc,pta1,ptb1);
doc.addEntity(lin1);
var pta2, ptb2;
pta2= new Vector(1,5);
ptb2=new Vector(9,6);
var lin2;
lin2= new Line(doc,pta2,ptb2);
doc.addEntity(lin2);
var pta3, ptb3;
pta3= new Vector(2,10);
ptb3=new Vector(6,12);
var lin3;
lin3= new Line(doc,pta3,ptb3);
doc.addEntity(lin3);
}
