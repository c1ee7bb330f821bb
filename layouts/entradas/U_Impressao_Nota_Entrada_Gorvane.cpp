#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane.h"

#include "layouts/entradas/NotaEntradaLayout.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Belquino.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Gorvane_Carvessi.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaGorvane() {
  TFolhaNotaEntrada f;
  f.Etiqueta = "/*PRG#7783*/";
  f.EtiquetaItens = "/*PRG#7783*/";
  f.Cliente = true;
  f.Linhas = 86;
  f.Colunas = 160;
  f.Espacamento = Oito;
  f.Xx = {6, 116};
  f.Numero = {4, 117};
  f.Operacao = {12, 1};
  f.CodigoOperacao = {12, 51};
  f.Nome = {16, 1};
  f.Documento = {16, 96};
  f.Emissao = {16, 140};
  f.Endereco = {19, 1};
  f.Cep = {19, 112};
  f.Entrada = {19, 140};
  f.Cidade = {21, 1};
  f.Fone = {21, 61};
  f.Uf = {21, 89};
  f.Inscricao = {21, 96};
  f.Hora = {21, 140};
  f.Extenso = {27, 14};
  f.FatiasExtenso = 3;
  f.Titulos = TFolhaNotaEntrada::AposExtenso;
  f.LugaresTitulos = {{0, 101, 123, 145}};
  f.MaximoTitulos = 3;
  f.PrimeiraLinhaItem = 33;
  f.ColCodigo = 1;
  f.ColDescricao = 11;
  f.ColUnidade = 84;
  f.ColQuantidade = 97;
  f.ColUnitario = 113;
  f.ColTotal = 135;
  f.ColAliquota = 149;
  f.LinhasAposItens = 1;
  f.ColObservacoes = 11;
  f.Fatia = 80;
  f.Limite = 20;
  f.LinhaTotais1 = 56;
  f.LinhaTotais2 = 59;
  f.ColTotais[0] = 19;
  f.ColTotais[1] = 50;
  f.ColTotais[2] = 85;
  f.ColTotais[3] = 115;
  f.ColTotais[4] = 145;
  f.Transportadora = {63, 2};
  f.TipoFrete = {63, 95};
  f.Placa = {63, 100};
  f.DocumentoTransportadora = {63, 126};
  f.EnderecoTransportadora = {65, 2};
  f.CidadeTransportadora = {65, 90};
  f.UfTransportadora = {65, 120};
  f.InscricaoTransportadora = {65, 126};
  f.Volumes = {68, 11};
  f.EspecieVolumes = {68, 20};
  f.PesoBruto = {68, 120};
  f.PesoLiquido = {68, 146};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Gorvane(TComponent* Owner, TRDprint* RD, double Nota) {
  const double empresa = EmpresaNotaEntrada(Nota);
  if (empresa == 4) {
    Impressao_Nota_Entrada_Gorvane_Carvessi(Owner, RD, Nota);
    Abort();
  }
  if (empresa == 5) {
    Impressao_Nota_Entrada_Gorvane_Belquino(Owner, RD, Nota);
    Abort();
  }
  static const TFolhaNotaEntrada folha = FolhaGorvane();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
