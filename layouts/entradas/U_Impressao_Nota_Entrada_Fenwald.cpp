#include "layouts/entradas/U_Impressao_Nota_Entrada_Fenwald.h"

#include "layouts/entradas/NotaEntradaLayout.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaFenwald() {
  TFolhaNotaEntrada f;
  f.Linhas = 72;
  f.Colunas = 170;
  f.Espacamento = Seis;
  f.Gerenciador = TFolhaNotaEntrada::ComoEsta;
  f.SetupAoAbrir = true;
  f.XxPorParametro = true;
  f.EstiloNumero = {comp12};
  f.Xx = {8, 119};
  f.Numero = {7, 150};
  f.Operacao = {14, 8};
  f.CodigoOperacao = {14, 52};
  f.Nome = {17, 9};
  f.Documento = {17, 115};
  f.Emissao = {17, 150};
  f.Endereco = {19, 9};
  f.Cep = {19, 128};
  f.Entrada = {19, 150};
  f.Cidade = {21, 9};
  f.Fone = {21, 70};
  f.Uf = {21, 98};
  f.Inscricao = {21, 120};
  f.Titulos = TFolhaNotaEntrada::Linha;
  f.LugarLinhaTitulos = {24, 9};
  f.PrimeiraLinhaItem = 28;
  f.ValorUnitarioDoItem = true;
  f.FormatoAliquota = "##0.00";
  f.ColCodigo = 6;
  f.ColDescricao = 18;
  f.ColSituacao = 91;
  f.ColUnidade = 99;
  f.ColQuantidade = 110;
  f.ColUnitario = 122;
  f.ColTotal = 148;
  f.ColAliquota = 159;
  f.MaximoItens = 13;
  f.ObservacoesFixas = {41, 7};
  f.ObservacoesEmUmaLinha = false;
  f.Fatia = 80;
  f.LinhaTotais1 = 45;
  f.LinhaTotais2 = 47;
  f.ColTotais[0] = 26;
  f.ColTotais[1] = 60;
  f.ColTotais[2] = 90;
  f.ColTotais[3] = 120;
  f.ColTotais[4] = 148;
  f.Transportadora = {50, 9};
  f.TipoFrete = {50, 92};
  f.Placa = {50, 103};
  f.DocumentoTransportadora = {50, 138};
  f.EnderecoTransportadora = {52, 9};
  f.CidadeTransportadora = {52, 79};
  f.UfTransportadora = {52, 122};
  f.InscricaoTransportadora = {52, 138};
  f.Volumes = {54, 20};
  f.EspecieVolumes = {54, 34};
  f.PesoBruto = {54, 130};
  f.PesoLiquido = {54, 152};
  f.NumeroRodape = {68, 107};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Fenwald(TComponent*, TRDprint* RD, double Nota) {
  static const TFolhaNotaEntrada folha = FolhaFenwald();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
