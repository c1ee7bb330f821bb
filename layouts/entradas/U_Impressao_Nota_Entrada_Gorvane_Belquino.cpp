#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Belquino.h"

#include "layouts/entradas/NotaEntradaLayout.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaBelquino() {
  TFolhaNotaEntrada f;
  f.Etiqueta = "/*PRG#7921*/";
  f.EtiquetaItens = "/*PRG#7921*/";
  f.EtiquetaTitulos = "/*PRG#7921*/";
  f.Cliente = true;
  f.Linhas = 96;
  f.Colunas = 150;
  f.Espacamento = Oito;
  f.Xx = {2, 85};
  f.Numero = {2, 120};
  f.Operacao = {7, 5};
  f.CodigoOperacao = {7, 47};
  f.Nome = {10, 5};
  f.Documento = {11, 88};
  f.Emissao = {11, 123};
  f.Endereco = {12, 5};
  f.Bairro = {13, 81};
  f.Cep = {13, 104};
  f.Entrada = {13, 123};
  f.Cidade = {14, 5};
  f.Fone = {15, 61};
  f.Uf = {15, 81};
  f.Inscricao = {15, 92};
  f.Hora = {15, 123};
  f.Titulos = TFolhaNotaEntrada::Lugares;
  f.LugaresTitulos = {{17, 12, 38, 57}, {17, 79, 104, 123}, {18, 12, 38, 57}, {18, 79, 104, 123}};
  f.MaximoTitulos = 4;
  f.NumeroRodape = {64, 118};
  f.PrimeiraLinhaItem = 21;
  f.ColCodigo = 6;
  f.ColDescricao = 16;
  f.ColUnidade = 87;
  f.ColQuantidade = 72;
  f.ColUnitario = 100;
  f.ColTotal = 118;
  f.ColAliquota = 133;
  f.LinhasAposItens = 1;
  f.ColObservacoes = 16;
  f.Fatia = 122;
  f.Limite = 20;
  f.LinhaTotais1 = 39;
  f.LinhaTotais2 = 41;
  f.ColTotais[0] = 21;
  f.ColTotais[1] = 46;
  f.ColTotais[2] = 75;
  f.ColTotais[3] = 101;
  f.ColTotais[4] = 126;
  f.Transportadora = {44, 5};
  f.TipoFrete = {45, 89};
  f.Placa = {45, 92};
  f.DocumentoTransportadora = {45, 118};
  f.EnderecoTransportadora = {46, 5};
  f.CidadeTransportadora = {47, 74};
  f.UfTransportadora = {47, 102};
  f.InscricaoTransportadora = {47, 120};
  f.Volumes = {48, 11};
  f.EspecieVolumes = {48, 32};
  f.PesoBruto = {49, 100};
  f.PesoLiquido = {49, 120};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Gorvane_Belquino(TComponent*, TRDprint* RD, double Nota) {
  static const TFolhaNotaEntrada folha = FolhaBelquino();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
