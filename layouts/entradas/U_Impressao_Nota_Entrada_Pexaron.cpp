#include "layouts/entradas/U_Impressao_Nota_Entrada_Pexaron.h"

#include "layouts/entradas/NotaEntradaLayout.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaPexaron() {
  TFolhaNotaEntrada f;
  f.Etiqueta = "/*PRG#7783*/";
  f.EtiquetaItens = "/*PRG#7783*/";
  f.Classificacao = true;
  f.Linhas = 86;
  f.Colunas = 160;
  f.Espacamento = Oito;
  f.Xx = {7, 116};
  f.Numero = {5, 116};
  f.Operacao = {12, 6};
  f.CodigoOperacao = {12, 1};
  f.Nome = {15, 1};
  f.Documento = {15, 96};
  f.Emissao = {15, 136};
  f.Endereco = {17, 1};
  f.Cep = {17, 112};
  f.Entrada = {17, 136};
  f.Cidade = {19, 1};
  f.Fone = {19, 63};
  f.Uf = {19, 89};
  f.Inscricao = {19, 96};
  f.Extenso = {22, 58};
  f.FatiasExtenso = 1;
  // The value stands left of the due date on this form.
  f.Titulos = TFolhaNotaEntrada::Lugares;
  f.LugaresTitulos = {{22, 1, 40, 22}, {23, 1, 40, 22}};
  f.MaximoTitulos = 2;
  f.ColClassificacao = 65;
  f.ColSituacao = 70;
  f.PrimeiraLinhaItem = 30;
  f.ColCodigo = 1;
  f.ColDescricao = 11;
  f.ColUnidade = 77;
  f.ColQuantidade = 87;
  f.ColUnitario = 97;
  f.ColTotal = 119;
  f.ColAliquota = 131;
  f.LinhasAposItens = 1;
  f.ColObservacoes = 11;
  f.Fatia = 80;
  f.Limite = 20;
  f.LinhaTotais1 = 66;
  f.LinhaTotais2 = 68;
  f.ColTotais[0] = 19;
  f.ColTotais[1] = 48;
  f.ColTotais[2] = 77;
  f.ColTotais[3] = 104;
  f.ColTotais[4] = 133;
  f.Transportadora = {71, 2};
  f.TipoFrete = {71, 85};
  f.Placa = {71, 90};
  f.DocumentoTransportadora = {71, 126};
  f.EnderecoTransportadora = {73, 2};
  f.CidadeTransportadora = {73, 90};
  f.UfTransportadora = {73, 105};
  f.InscricaoTransportadora = {73, 126};
  f.Volumes = {75, 11};
  f.EspecieVolumes = {75, 20};
  f.PesoBruto = {75, 106};
  f.PesoLiquido = {75, 133};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Pexaron(TComponent*, TRDprint* RD, double Nota) {
  static const TFolhaNotaEntrada folha = FolhaPexaron();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
