#include "layouts/entradas/U_ImpressaoNotaEntradaEkron.h"

#include "layouts/entradas/NotaEntradaLayout.h"
#include "layouts/entradas/U_Impressao_Nota_Entrada_Pexaron.h"
#include "platform/core/Exceptions.h"

namespace vorta {

namespace {

TFolhaNotaEntrada FolhaEkron() {
  TFolhaNotaEntrada f;
  f.Etiqueta = "/*PRG#7873*/";
  f.EtiquetaItens = "/*PRG#7783*/";
  f.Linhas = 100;
  f.Colunas = 160;
  f.Espacamento = Oito;
  f.Numero = {1, 127};
  f.Operacao = {11, 12};
  f.CodigoOperacao = {11, 59};
  f.Nome = {15, 12};
  f.Documento = {15, 114};
  f.Emissao = {15, 149};
  f.Endereco = {17, 12};
  f.Bairro = {17, 89};
  f.Cep = {17, 121};
  f.Entrada = {17, 149};
  f.Cidade = {20, 12};
  f.Fone = {20, 66};
  f.Uf = {20, 98};
  f.Inscricao = {20, 106};
  f.PrimeiraLinhaItem = 26;
  f.ColCodigo = 11;
  f.ColDescricao = 21;
  f.ColUnidade = 99;
  f.ColQuantidade = 109;
  f.ColUnitario = 124;
  f.ColTotal = 145;
  f.ColAliquota = 157;
  f.LinhasAposItens = 2;
  f.ColObservacoes = 22;
  f.Fatia = 133;
  f.Limite = 20;
  f.LinhaTotais1 = 58;
  f.LinhaTotais2 = 61;
  f.ColTotais[0] = 23;
  f.ColTotais[1] = 52;
  f.ColTotais[2] = 83;
  f.ColTotais[3] = 111;
  f.ColTotais[4] = 141;
  f.Transportadora = {65, 12};
  f.TipoFrete = {65, 102};
  f.Placa = {65, 107};
  f.DocumentoTransportadora = {65, 133};
  f.EnderecoTransportadora = {67, 12};
  f.CidadeTransportadora = {67, 87};
  f.UfTransportadora = {67, 128};
  f.InscricaoTransportadora = {67, 133};
  f.Volumes = {70, 15};
  f.EspecieVolumes = {70, 28};
  f.PesoBruto = {70, 120};
  f.PesoLiquido = {70, 145};
  return f;
}

}  // namespace

void ImpressaoNotaEntradaEkron(TComponent* Owner, TRDprint* RD, double Nota) {
  const double empresa = EmpresaNotaEntrada(Nota);
  if (empresa == 3) {
    Impressao_Nota_Entrada_Pexaron(Owner, RD, Nota);
    Abort();
  }
  static const TFolhaNotaEntrada folha = FolhaEkron();
  ImprimeNotaEntradaFolha(Nota, *RD, folha);
}

}  // namespace vorta
