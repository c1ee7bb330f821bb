#include "layouts/entradas/U_Impressao_Nota_Entrada_BrantelCP.h"

#include "layouts/entradas/NotaEntradaLayout.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaCP() {
  TFolhaNotaEntrada f;
  f.Etiqueta = "/*PRG #7591*/";
  f.Linhas = 66;
  f.Colunas = 96;
  f.Espacamento = Seis;
  f.Gerenciador = TFolhaNotaEntrada::SemGerenciador;
  f.ProximoNumero = true;
  f.EstiloNumero = {comp12};
  f.Xx = {4, 124};
  f.Numero = {4, 144};
  f.Operacao = {9, 2};
  f.CodigoOperacao = {9, 49};
  f.Nome = {12, 2};
  f.Documento = {12, 104};
  f.Emissao = {12, 148};
  f.Endereco = {14, 4};
  f.Cep = {14, 124};
  f.Entrada = {14, 148};
  f.Cidade = {16, 4};
  f.Fone = {16, 66};
  f.Uf = {16, 95};
  f.Inscricao = {16, 106};
  f.PrimeiraLinhaItem = 19;
  f.ColCodigo = 2;
  f.ColDescricao = 12;
  f.ColUnidade = 81;
  f.ColQuantidade = 87;
  f.ColUnitario = 100;
  f.ColTotal = 120;
  f.ColAliquota = 136;
  f.MaximoItens = 13;
  f.ObservacoesFixas = {33, 7};
  f.Fatia = 80;
  f.LinhaTotais1 = 39;
  f.LinhaTotais2 = 41;
  f.ColTotais[0] = 12;
  f.ColTotais[1] = 44;
  f.ColTotais[2] = 80;
  f.ColTotais[3] = 110;
  f.ColTotais[4] = 138;
  f.TransportadoraSemAcentos = true;
  f.Transportadora = {44, 2};
  f.TipoFrete = {44, 99};
  f.Placa = {44, 102};
  f.DocumentoTransportadora = {44, 128};
  f.EnderecoTransportadora = {46, 2};
  f.CidadeTransportadora = {46, 82};
  f.UfTransportadora = {46, 120};
  f.InscricaoTransportadora = {46, 128};
  f.Volumes = {48, 12};
  f.EspecieVolumes = {48, 20};
  f.PesoBruto = {48, 116};
  f.PesoLiquido = {48, 142};
  f.NumeroRodape = {62, 144};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_BrantelCP(TComponent*, TRDprint* RD, double Nota) {
  static const TFolhaNotaEntrada folha = FolhaCP();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
