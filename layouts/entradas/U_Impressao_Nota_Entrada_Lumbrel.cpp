#include "layouts/entradas/U_Impressao_Nota_Entrada_Lumbrel.h"

#include "layouts/entradas/NotaEntradaLayout.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Pexaron.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaLumbrel() {
  TFolhaNotaEntrada f;
  f.Etiqueta = "/*PRG#7873*/";
  f.EtiquetaItens = "/*PRG#7783*/";
  f.Linhas = 86;
  f.Colunas = 160;
  f.Espacamento = Oito;
  f.Numero = {6, 113};
  f.Operacao = {14, 12};
  f.CodigoOperacao = {14, 56};
  f.Nome = {18, 12};
  f.Documento = {18, 101};
  f.Emissao = {18, 140};
  f.Endereco = {20, 12};
  f.Cep = {20, 112};
  f.Entrada = {20, 140};
  f.Cidade = {23, 12};
  f.Fone = {23, 65};
  f.Uf = {23, 91};
  f.Inscricao = {23, 98};
  f.PrimeiraLinhaItem = 29;
  f.ColCodigo = 12;
  f.ColDescricao = 22;
  f.ColUnidade = 91;
  f.ColQuantidade = 96;
  f.ColUnitario = 109;
  f.ColTotal = 133;
  f.ColAliquota = 147;
  f.LinhasAposItens = 2;
  f.ColObservacoes = 22;
  f.Fatia = 133;
  f.Limite = 20;
  f.LinhaTotais1 = 57;
  f.LinhaTotais2 = 59;
  f.ColTotais[0] = 23;
  f.ColTotais[1] = 52;
  f.ColTotais[2] = 83;
  f.ColTotais[3] = 111;
  f.ColTotais[4] = 141;
  f.Transportadora = {63, 12};
  f.TipoFrete = {63, 93};
  f.Placa = {63, 100};
  f.DocumentoTransportadora = {63, 126};
  f.EnderecoTransportadora = {65, 12};
  f.CidadeTransportadora = {65, 85};
  f.UfTransportadora = {65, 118};
  f.InscricaoTransportadora = {65, 124};
  f.Volumes = {68, 15};
  f.EspecieVolumes = {68, 38};
  f.PesoBruto = {68, 120};
  f.PesoLiquido = {68, 141};
  return f;
}

}  // namespace

void Impressao_Nota_Entrada_Lumbrel(TComponent* Owner, TRDprint* RD, double Nota) {
  const double empresa = EmpresaNotaEntrada(Nota);
  if (empresa == 3) {
    Impressao_Nota_Entrada_Pexaron(Owner, RD, Nota);
    Abort();
  }
  static const TFolhaNotaEntrada folha = FolhaLumbrel();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
