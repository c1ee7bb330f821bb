#include "layouts/entradas/U_ImpressaoNotaEntradaZolvita.h"

#include "layouts/entradas/NotaEntradaLayout.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaZolvita() {
  TFolhaNotaEntrada f;
  f.Etiqueta = "/*PRG#7783*/";
  f.EtiquetaItens = "/*PRG#7783*/";
  f.Linhas = 66;
  f.Colunas = 160;
  f.Espacamento = Seis;
  f.Xx = {4, 111};
  f.Numero = {4, 128};
  f.Operacao = {9, 1};
  f.CodigoOperacao = {9, 52};
  f.Nome = {12, 1};
  f.Documento = {12, 96};
  f.Emissao = {12, 138};
  f.Endereco = {14, 1};
  f.Bairro = {14, 83};
  f.Cep = {14, 111};
  f.Entrada = {14, 138};
  f.Cidade = {16, 1};
  f.Fone = {16, 68};
  f.Uf = {16, 89};
  f.Inscricao = {21, 96};
  f.Titulos = TFolhaNotaEntrada::Fluxo;
  f.LinhaTitulos = 18;
  f.PrimeiraLinhaItem = 22;
  f.ColCodigo = 1;
  f.ColDescricao = 9;
  f.ColUnidade = 93;
  f.ColQuantidade = 97;
  f.ColUnitario = 108;
  f.ColTotal = 127;
  f.ColAliquota = 145;
  f.LinhasAposItens = 1;
  f.ColObservacoes = 9;
  f.Fatia = 80;
  f.Limite = 13;
  f.LinhaTotais1 = 41;
  f.LinhaTotais2 = 43;
  f.ColTotais[0] = 19;
  f.ColTotais[1] = 50;
  f.ColTotais[2] = 85;
  f.ColTotais[3] = 115;
  f.ColTotais[4] = 140;
  f.Transportadora = {46, 2};
  f.TipoFrete = {46, 73};
  f.Placa = {46, 79};
  f.DocumentoTransportadora = {46, 105};
  f.EnderecoTransportadora = {48, 2};
  f.CidadeTransportadora = {48, 70};
  f.UfTransportadora = {48, 97};
  f.InscricaoTransportadora = {48, 105};
  f.Volumes = {50, 11};
  f.EspecieVolumes = {50, 20};
  f.PesoBruto = {50, 105};
  f.PesoLiquido = {50, 138};
  return f;
}

}  // namespace

void ImpressaoNotaEntradaZolvita(TComponent*, TRDprint* RD, double Nota) {
  static const TFolhaNotaEntrada folha = FolhaZolvita();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
