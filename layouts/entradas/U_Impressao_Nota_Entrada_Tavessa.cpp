#include "layouts/entradas/U_Impressao_Nota_Entrada_Tavessa.h"

#include "layouts/entradas/FormularioPreviaEntrada.h"

namespace vorta {

namespace {

TFolhaPreviaEntrada FolhaTavessa() {
  TFolhaPreviaEntrada f;
  f.Linhas = 72;
  f.Colunas = 83;
  f.Espacamento = Seis;
  f.Fonte = S10cpp;
  f.Xx = {6, 61, {}};
  f.Numero = {6, 70, {expandido}};
  f.NumeroRodape = {69, 71, {expandido}};
  f.Operacao = {11, 2, {comp17}};
  f.CodigoOperacao = {11, 28, {comp20}};
  f.Nome = {14, 2, {comp17}};
  f.Documento = {14, 53, {}};
  f.Emissao = {14, 73, {}};
  f.Endereco = {16, 2, {comp17}};
  f.Cep = {16, 62, {}};
  f.Entrada = {16, 73, {}};
  f.Cidade = {18, 2, {}};
  f.Fone = {18, 38, {comp17}};
  f.Uf = {18, 49, {}};
  f.Inscricao = {18, 53, {}};
  f.TamanhoNome = 94;
  f.TamanhoEndereco = 77;
  f.PrimeiraLinhaItem = 25;
  f.LimiteItens = 11;
  f.ColObservacoes = 8;
  f.EstiloItens = {comp12};
  f.ColItens[0] = 2;
  f.ColItens[1] = 8;
  f.ColItens[2] = 36;
  f.ColItens[3] = 40;
  f.ColItens[4] = 44;
  f.ColItens[5] = 46;
  f.ColItens[6] = 57;
  f.ColItens[7] = 65;
  f.ColItens[8] = 76;
  f.LinhaTotais1 = 47;
  f.LinhaTotais2 = 49;
  f.ColTotais1[0] = 3;
  f.ColTotais1[1] = 20;
  f.ColTotais1[2] = 70;
  f.ColTotais2[0] = 3;
  f.ColTotais2[1] = 36;
  f.ColTotais2[2] = 50;
  f.ColTotais2[3] = 70;
  f.LinhasTransporte[0] = 52;
  f.LinhasTransporte[1] = 54;
  f.LinhasTransporte[2] = 56;
  f.ColTransporte1[0] = 2;
  f.ColTransporte1[1] = 50;
  f.ColTransporte1[2] = 65;
  f.ColTransporte2[0] = 2;
  f.ColTransporte2[1] = 44;
  f.ColTransporte2[2] = 62;
  f.ColTransporte2[3] = 66;
  f.ColTransporte3[0] = 6;
  f.ColTransporte3[1] = 19;
  f.ColTransporte3[2] = 56;
  f.ColTransporte3[3] = 70;
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Tavessa(TComponent* Owner, TRDprint* RD, double Nota) {
  static const TFolhaPreviaEntrada folha = FolhaTavessa();
  ImprimeNotaEntradaPrevia(Owner, *RD, Nota, folha);
}

}  // namespace vorta
