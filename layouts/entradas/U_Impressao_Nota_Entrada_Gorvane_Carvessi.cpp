#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Carvessi.h"

#include "layouts/entradas/NotaEntradaLayout.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaCarvessi() {
  TFolhaNotaEntrada f;
  f.Etiqueta = "/*PRG#7783*/";
  f.EtiquetaItens = "/*PRG#7783*/";
  f.Cliente = true;
  f.Linhas = 96;
  f.Colunas = 150;
  f.Espacamento = Oito;
  f.Xx = {3, 100};
  f.Numero = {3, 120};
  f.Operacao = {8, 5};
  f.CodigoOperacao = {8, 48};
  f.Nome = {11, 5};
  f.Documento = {11, 92};
  f.Emissao = {11, 123};
  f.Endereco = {13, 5};
  f.Cep = {13, 104};
  f.Entrada = {13, 123};
  f.Cidade = {15, 5};
  f.Fone = {15, 61};
  f.Uf = {15, 83};
  f.Inscricao = {15, 92};
  f.Hora = {15, 123};
  f.Titulos = TFolhaNotaEntrada::Lugares;
  f.LugaresTitulos = {{17, 12, 38, 57},
                      {17, 79, 104, 123},
                      {18, 12, 38, 57},
                      {18, 79, 104, 123},
                      {19, 79, 104, 123}};
  f.MaximoTitulos = 5;
  f.NumeroRodape = {66, 118};
  f.PrimeiraLinhaSegundaLista = 72;
  f.PrimeiraLinhaItem = 22;
  f.ColCodigo = 9;
  f.ColDescricao = 16;
  f.ColUnidade = 82;
  f.ColQuantidade = 91;
  f.ColUnitario = 104;
  f.ColTotal = 122;
  f.ColAliquota = 134;
  f.LinhasAposItens = 1;
  f.ColObservacoes = 16;
  f.Fatia = 122;
  f.Limite = 20;
  f.LinhaTotais1 = 43;
  f.LinhaTotais2 = 45;
  f.ColTotais[0] = 21;
  f.ColTotais[1] = 46;
  f.ColTotais[2] = 75;
  f.ColTotais[3] = 101;
  f.ColTotais[4] = 126;
  f.Transportadora = {48, 5};
  f.TipoFrete = {48, 89};
  f.Placa = {48, 92};
  f.DocumentoTransportadora = {48, 120};
  f.EnderecoTransportadora = {50, 5};
  f.CidadeTransportadora = {50, 74};
  f.UfTransportadora = {50, 102};
  f.InscricaoTransportadora = {50, 120};
  f.Volumes = {52, 11};
  f.EspecieVolumes = {52, 32};
  f.PesoBruto = {52, 100};
  f.PesoLiquido = {52, 120};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Gorvane_Carvessi(TComponent*, TRDprint* RD, double Nota) {
  static const TFolhaNotaEntrada folha = FolhaCarvessi();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
