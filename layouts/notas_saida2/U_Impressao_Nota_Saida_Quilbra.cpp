#include "layouts/notas_saida2/U_Impressao_Nota_Saida_Quilbra.h"

#include <vector>

#include "frame/RotinasNovaQuery.h"
#include "frame/RotinasTexto.h"
#include "invoicing/U_Nota_Faturada.h"
#include "layouts/CamposLinha.h"
#include "layouts/notas_saida/ImpressaoNotaSaida.h"
#include "platform/core/Format.h"
#include "platform/db/Query.h"

namespace vorta {

namespace {

const std::vector<std::string> kMotorista = {
    " SELECT /*PRG#8163*/ R.SEQUENCIAL_ROMANEIO, ",
    "        R.CODIGO_MOTORISTA, F.NOME NOME_MOTORISTA, E.CPF_CNPJ, E.TIPO_ENTIDADE ",
    "   FROM VORTA_VEN.ROMANEIO R, ",
    "        VORTA_RH.FUNCIONARIO F,",
    "        VORTA_VEN.ENTIDADE E",
    "  WHERE R.CODIGO_MOTORISTA     = F.CODIGO_FUNCIONARIO ",
    "    AND R.SEQUENCIAL_ROMANEIO  = :SEQUENCIAL_ROMANEIO ",
    "    AND F.ID_ENTIDADE  = E.ID_ENTIDADE "};

class TImpressaoQuilbra : public TImpressaoNotaSaida {
 public:
  using TImpressaoNotaSaida::TImpressaoNotaSaida;

 protected:
  // Only the meat and soap companies' notes: the list's text of keys is the
  // own-query forms' to print.
  void SelecionaNotas() override { AbreNotasChaveZero(); }

  void ImprimeTransportador() override {
    TRDprint& rd = Impressora();
    Owned<TQuery> motorista = NovaQuery(kMotorista);
    motorista->ParamByName("SEQUENCIAL_ROMANEIO")
        .SetValue(Nota().FieldByName("SEQUENCIAL_ROMANEIO")->Value());
    motorista->Open();
    const bool comMotorista = !motorista->IsEmpty();
    const LugarCampo nome{67, 12}, documento{67, 133};
    // A driver's name as long as the register keeps it ends a blank before
    // the freight type.
    ImpCamposLinha(
        rd, {{comMotorista ? nome : LugarCampo{},
              comMotorista ? motorista->FieldByName("NOME_MOTORISTA")->AsString() : ""},
             {comMotorista ? documento : LugarCampo{},
              comMotorista
                  ? PontuaDocumento(SomenteNumeros(motorista->FieldByName("CPF_CNPJ")->AsString()),
                                    motorista->FieldByName("TIPO_ENTIDADE")->AsString() == "J")
                  : ""},
             {{67, 99}, Texto("TIPO_FRETE")},
             {{67, 104}, Texto("PLACA_VEICULO"), {comp12}}});
    if (Numero("QUANTIDADE_VOLUMES") != 0) rd.Imp(72, 15, Texto("QUANTIDADE_VOLUMES"));
    rd.Imp(72, 45, Texto("ESPECIE_VOLUMES"));
    rd.Imp(72, 125, FormatFloat("###.00", Numero("PESO_BRUTO")));
    rd.Imp(72, 145, FormatFloat("###.00", Numero("PESO_LIQUIDO")));
    rd.Imp(76, 10, "Pedido No. - " + Texto("NUMERO_PEDIDO"));
  }

  void ImprimeDadosAdicionais() override {
    if (suframa_) {
      Impressora().Imp(76, 12, "CADASTRO SUFRAMA Nº " + Texto("SUFRAMA"));
      return;
    }
    if (Texto("UF_CLIENTE").empty()) return;
    static const TPautaFiscal pauta = [] {
      // Five products a column under the headings, three columns across.
      TPautaFiscal p;
      p.tag = "/*PRG#8163*/";
      p.primeira = 79;
      p.ultima = 85;
      p.colCodigo = 12;
      p.colPreco = 21;
      p.quebra = 84;
      p.reinicio = 79;
      p.deslocamento = 24;
      return p;
    }();
    ImprimePautaFiscal(pauta);
  }
};

TFormularioNotaSaida FormularioQuilbra() {
  TFormularioNotaSaida f;
  f.linhas = 100;
  f.colunas = 165;
  f.lpp = Oito;
  f.fonte = S20cpp;
  f.spooler = true;
  f.numero = {7, 106};
  f.natureza = {13, 12};
  f.cfop = {13, 58};
  f.cliente = {17, 12};
  f.documento = {17, 110};
  f.emissao = {17, 149};
  f.endereco = {19, 12};
  f.bairro = {19, 86};
  f.cep = {19, 120};
  f.saida = {19, 149};
  f.cidade = {22, 12};
  f.fone = {22, 66};
  f.uf = {22, 97};
  f.inscricao = {22, 104};
  f.faturasEmSlots = true;
  f.linhaSlotNumero = 25;
  f.linhaSlotData = 27;
  f.linhaSlotValor = 28;
  f.larguraSlot = 20;
  f.colunasSlots = {59, 85, 113, 139};
  f.linhaItens = 33;
  f.colCodigo = 10;
  f.larguraCodigo = 7;
  f.colDescricao = 20;
  f.larguraDescricao = 45;
  f.colQuantidade = 79;
  f.colSituacao = 91;
  f.colUnidade = 98;
  // The weight's box ends on column 115: the unit value's starts after it,
  // so that its blanks never erase the weight's last digit.
  f.colPeso = 109;
  f.colUnitario = 116;
  f.colTotal = 143;
  f.colIcms = 156;
  f.colTextoTotal = 145;
  f.larguraFatia = 133;
  f.colFatia = 20;
  f.colLinhas = 20;
  f.clausulaCif = false;
  f.limiteCorpo = 20;
  f.baseIcms = {60, 23};
  f.valorIcms = {60, 52};
  f.baseSubstituicao = {60, 83};
  f.valorSubstituicao = {60, 111};
  f.substituicaoDaNota = true;
  f.totalProdutos = {60, 141};
  f.frete = {63, 23};
  f.seguro = {63, 52};
  f.despesas = {63, 83};
  f.ipi = {63, 111};
  f.totalNota = {63, 141};
  return f;
}

}  // namespace

void Impressao_Nota_Saida_Quilbra(TF_Nota_Faturada** Form) {
  static const TFormularioNotaSaida formulario = FormularioQuilbra();
  TImpressaoQuilbra(Form, formulario).Executa();
}

}  // namespace vorta
