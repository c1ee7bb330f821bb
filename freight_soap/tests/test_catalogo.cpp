// The freight platform's catalogue: what each client unit registers, the
// order members travel in, and every contract of every unit written and read
// back equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "freight_soap/ClientesFretes.h"
#include "freight_soap/Contratos/Catalogo.h"
#include "platform/net/SoapEnvelope.h"
#include "platform/net/SoapRegistros.h"

using namespace vorta;

namespace {

using C = TSoapTipo::Categoria;

TEST(CatalogoFretes, EachUnitRegistersWhatItsServiceDeclares) {
  RegistraClientesFretes();
  struct Caso {
    const char* unidade;
    const char* interface;
    int contratos, listasEnumeracoes, nomesItens, operacoes, registrosParametros;
  };
  // The services' own counts: contracts (each a type class and an element
  // class), array and enumeration types, array members, operations and the
  // parameter records of their input parameters.
  for (const Caso& k :
       {Caso{"Cargas", "ICargas", 234, 89 + 91, 117, 101, 86},
        Caso{"NFe", "INFe", 87, 30 + 50, 32, 34, 48}, Caso{"CTe", "ICTe", 119, 49 + 62, 53, 42, 68},
        Caso{"MDFe", "IMDFe", 47, 17 + 32, 21, 11, 17}}) {
    SCOPED_TRACE(k.unidade);
    TRemotableTypeRegistry::Contagem c = RemClassRegistry().Contagens(k.unidade);
    EXPECT_EQ(c.Classes, 2 * k.contratos);
    EXPECT_EQ(c.Tipos, k.listasEnumeracoes);
    EXPECT_EQ(c.NomesItens, k.nomesItens);
    const TInterfaceInfo* i = InvRegistry().Interface(k.interface);
    ASSERT_NE(i, nullptr);
    EXPECT_EQ(i->Unidade, k.unidade);
    EXPECT_EQ(i->Namespace, "http://tempuri.org/");
    EXPECT_EQ(i->AcaoPadrao, std::string("http://tempuri.org/") + k.interface + "/%operationName%");
    EXPECT_EQ(i->Opcoes, ioDocument);
    ASSERT_EQ(static_cast<int>(i->Operacoes.size()), k.operacoes);
    int registros = 0;
    for (const TMethodInfo& op : i->Operacoes) {
      EXPECT_TRUE(op.Registrado);
      EXPECT_EQ(op.ElementoRetorno(), op.Nome + "Result");
      EXPECT_EQ(op.FlagsRetorno, unsigned{pfOptional | pfNillable});
      EXPECT_TRUE(op.RegistroResultado.Registrado) << op.Nome;
      EXPECT_EQ(op.RegistroResultado.Namespace,
                "http://schemas.datacontract.org/2004/07/VEZ.WebService");
      for (const TParamInfo& p : op.Parametros) registros += p.Registrado;
    }
    EXPECT_EQ(registros, k.registrosParametros);
  }
}

TEST(CatalogoFretes, ParametersAreRegisteredByTheirKind) {
  RegistraClientesFretes();
  struct Caso {
    const char* interface;
    const char* operacao;
    const char* parametro;
    bool registrado;
    unsigned flags;
    const char* ns;  // after the data-contract root, or a whole URI
    const char* item;
  };
  const Caso casos[] = {
      {"ICargas", "AdicionarCarga", "cargaIntegracao", true, pfNillable,
       "Dominio.ObjetosDeValor.WebService.Carga", ""},
      {"ICargas", "AgruparCargas", "ProtocoloCargas", true, pfNillable,
       "http://schemas.microsoft.com/2003/10/Serialization/Arrays", "int"},
      {"ICargas", "InformarSeparacaoMercadoria", "separacaoMercadoriaConfirmada", false, pfNone, "",
       ""},
      {"ICargas", "BuscarCargasPorTransportadorV2", "naoRetornarCargasComplementares", true,
       pfNillable, "", ""},
      {"ICargas", "AverbarCarga", "forma", true, pfNone, "Dominio.Enumeradores", ""},
      {"ICargas", "AverbarCarga", "novoValorMercadoria", false, pfNone, "", ""},
      {"ICargas", "CriarFaixaTemperatura", "faixaInicial", false, pfNone, "", ""},
      {"ICargas", "AtualizarFaixaTemperatura", "faixaInicial", true, pfNillable, "", ""},
      {"ICargas", "EncerrarCarga", "ObservacaoEncerramento", true, pfNillable, "", ""},
      {"INFe", "EnviarArquivoXMLNFe", "arquivo", true, pfNone,
       "http://schemas.microsoft.com/Message", ""},
      {"INFe", "IntegrarNotasFiscais", "TokensXMLNotasFiscais", true, pfNillable,
       "Dominio.ObjetosDeValor.Embarcador.NFe", "TokenNF"},
      {"INFe", "EnviarImagemCanhoto", "dataEntregaNotaCliente", true, pfNillable, "", ""},
      {"INFe", "EnvioNFeColeta", "taraContainer", false, pfNone, "", ""},
      {"ICTe", "BuscarCTesPorCarga", "tipoDocumentoRetorno", true, pfNone,
       "Dominio.ObjetosDeValor.Embarcador.Enumeradores", ""},
      {"ICTe", "BuscarCTesPorCarga", "inicio", false, pfNone, "", ""},
      {"ICTe", "VerificarSituacaoCTe", "chavesCTe", true, pfNillable,
       "http://schemas.microsoft.com/2003/10/Serialization/Arrays", "string"},
      {"ICTe", "EnviarArquivoXMLCTe", "arquivo", true, pfNone,
       "http://schemas.microsoft.com/Message", ""},
      {"ICTe", "QuitarTituloCTe", "valorAcrescimo", false, pfNone, "", ""},
      {"ICTe", "AnularCTe", "observacaoCTeSustituicao", true, pfNillable, "", ""},
      {"ICTe", "IntegrarCTesAnteriores", "TokensXMLCtes", true, pfNillable,
       "Dominio.ObjetosDeValor.Embarcador.CTe", "TokenCte"},
      {"ICTe", "IntegrarDadosCTesAnteriores", "Ctes", true, pfNillable,
       "Dominio.ObjetosDeValor.Embarcador.CTe", "CTe"},
      {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "dataEvento", false, pfNone, "", ""},
      {"IMDFe", "AtualizarSituacaoMDFeAquaviario", "statusMDFe", true, pfNone,
       "Dominio.Enumeradores", ""},
      {"IMDFe", "SolicitarEmissaoMDFe", "mdfeManual", true, pfNillable,
       "Dominio.ObjetosDeValor.WebService.MDFe", ""},
  };
  for (const Caso& k : casos) {
    SCOPED_TRACE(std::string(k.operacao) + "." + k.parametro);
    const TMethodInfo* op = InvRegistry().Interface(k.interface)->Operacao(k.operacao);
    ASSERT_NE(op, nullptr);
    auto p = std::find_if(op->Parametros.begin(), op->Parametros.end(),
                          [&](const TParamInfo& x) { return x.Nome == k.parametro; });
    ASSERT_NE(p, op->Parametros.end());
    EXPECT_EQ(p->Registrado, k.registrado);
    EXPECT_EQ(p->Flags, k.flags);
    EXPECT_EQ(p->Namespace, k.ns[0] && !std::string(k.ns).starts_with("http")
                                ? TSoapCatalogo::Uri(k.ns)
                                : std::string(k.ns));
    EXPECT_EQ(p->NomeItem, k.item);
  }
  // Names travel letter for letter, the platform's spellings included.
  const TInterfaceInfo* cargas = InvRegistry().Interface("ICargas");
  for (const char* op : {"AtualizarPLPeObejtoPostalCorreios", "InformarSinitroAvariaCarga"})
    EXPECT_NE(cargas->Operacao(op), nullptr) << op;
  EXPECT_EQ(cargas->Operacao("AverbarCarga")->Parametros[4].Nome, "numeroOrgemServico");
  EXPECT_EQ(InvRegistry().Interface("ICTe")->Operacao("AnularCTe")->Parametros[2].Nome,
            "valorCTeSustituicao");
}

TEST(CatalogoFretes, MembersTravelInTheOrdinalOrderOfTheirNamesSaveTheBookings) {
  const std::set<std::string> naTabela = {"Booking",
                                          "BookingContainerDetails",
                                          "BookingPortage",
                                          "BookingPortageFreight",
                                          "BookingPortageRoutingInformation",
                                          "BookingStatus",
                                          "BookingStatusAir",
                                          "BookingStatusMaritme"};
  int contratos = 0;
  for (const TSoapTipo* t : CatalogoFretes().Tipos()) {
    if (t->categoria != C::Contrato) continue;
    ++contratos;
    std::vector<std::string> nomes;
    for (const TSoapMembro& m : t->Membros) nomes.push_back(m.Nome);
    const bool ordenados = std::is_sorted(nomes.begin(), nomes.end());
    EXPECT_EQ(ordenados, !naTabela.count(t->Nome)) << t->Descricao();
  }
  EXPECT_EQ(contratos, 295);
  // One XML name, two namespaces, two types.
  const TSoapTipo* carga = CatalogoFretes().Tipo(
      TSoapCatalogo::Uri("Dominio.ObjetosDeValor.WebService.Carga"), "CargaIntegracao");
  ASSERT_NE(carga, nullptr);
  EXPECT_EQ(carga->Membros.size(), 269u);
  const TSoapTipo* nfe =
      carga->Membros[static_cast<size_t>(carga->IndiceMembro("NotasFiscais"))].Tipo->Item;
  EXPECT_EQ(nfe->Namespace, TSoapCatalogo::Uri("Dominio.ObjetosDeValor.Embarcador.NFe"));
  const TSoapTipo* unidade = CatalogoFretes().Tipo(
      TSoapCatalogo::Uri("Dominio.ObjetosDeValor.Embarcador.CTe"), "QuantidadeCarga");
  ASSERT_NE(unidade, nullptr);
  EXPECT_EQ(unidade->Membros[static_cast<size_t>(unidade->IndiceMembro("Unidade"))].Tipo->categoria,
            C::Enumeracao);
  EXPECT_EQ(
      unidade->Membros[static_cast<size_t>(unidade->IndiceMembro("UnidadeMedida"))].Tipo->categoria,
      C::Contrato);
}

// A contract with every member assigned: nested contracts two levels deep
// (nil below), two items in every list.
void Preenche(TRemotable& c, int nivel) {
  const TSoapTipo& t = c.Tipo();
  for (const TSoapMembro& m : t.Membros) {
    const TSoapTipo& mt = *m.Tipo;
    auto simples = [&](const TSoapTipo& s) -> TSoapValor {
      switch (s.categoria) {
        case C::Texto:
          return TSoapValor::Texto("texto <&> çã");
        case C::Qualquer:
          return TSoapValor::Texto("qualquer");
        case C::Inteiro:
          return TSoapValor::Inteiro(-42);
        case C::Longo:
          return TSoapValor::Inteiro(int64_t{1} << 40);
        case C::Real:
          return TSoapValor::Real(2.5);
        case C::Booleano:
          return TSoapValor::Booleano(true);
        case C::Decimal:
          return TSoapValor::Texto("1234.5678");
        case C::DataHora:
          return TSoapValor::Texto("2024-03-15T10:20:30");
        case C::Enumeracao:
          return TSoapValor::Enumeracao(static_cast<int>(s.Valores.size()) - 1, s.Valores.back());
        default:
          return TSoapValor();
      }
    };
    if (mt.categoria == C::Contrato) {
      if (nivel >= 2)
        c.SetNulo(m.Nome);
      else
        Preenche(c.NovoObjeto(m.Nome), nivel + 1);
    } else if (mt.categoria == C::Lista) {
      c.SetLista(m.Nome);
      for (int i = 0; i < 2; ++i) {
        if (mt.Item->categoria == C::Contrato) {
          if (nivel < 2) Preenche(c.AdicionaObjeto(m.Nome), nivel + 1);
        } else {
          c.AdicionaItem(m.Nome, simples(*mt.Item));
        }
      }
    } else {
      c.SetValor(t.IndiceMembro(m.Nome), simples(mt));
    }
  }
}

TEST(CatalogoFretes, EveryContractOfEveryUnitTravelsAndComesBackEqual) {
  RegistraClientesFretes();
  int idas = 0;
  for (const TSoapCatalogo::Declaracao& d : CatalogoFretes().Declaracoes()) {
    if (d.Tipo->categoria != C::Contrato) continue;
    SCOPED_TRACE(d.Unidade + " " + d.Classe);
    TInterfaceInfo interface;
    interface.Nome = "I";
    interface.Unidade = d.Unidade;
    interface.Namespace = kSoapNamespaceServico;
    TMethodInfo op;
    op.Nome = "Ida";
    op.Resultado = d.Tipo;
    TRemotable cheio(*d.Tipo);
    Preenche(cheio, 0);
    const std::string texto = TSoapEnvelope::RespostaDe(interface, op, cheio);
    std::unique_ptr<TRemotable> volta = TSoapEnvelope::Resposta(op, texto);
    EXPECT_TRUE(*volta == cheio) << texto.substr(0, 2000);
    // And one that nothing was assigned to comes back with nothing.
    TRemotable vazio(*d.Tipo);
    EXPECT_TRUE(*TSoapEnvelope::Resposta(op, TSoapEnvelope::RespostaDe(interface, op, vazio)) ==
                vazio);
    ++idas;
  }
  EXPECT_EQ(idas, 234 + 87 + 119 + 47);
}

TEST(CatalogoFretes, ClassesAreTheUnitsOwnAndEnumerationsHoldTheirValuesByPosition) {
  RegistraClientesFretes();
  // The same XML type under different class names, and one class name for
  // different XML types, unit by unit.
  EXPECT_EQ(NovoContrato("Cargas", "CentroResultado4")->Tipo().Namespace,
            TSoapCatalogo::Uri("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"));
  EXPECT_EQ(NovoContrato("CTe", "CentroResultado3")->Tipo().Namespace,
            TSoapCatalogo::Uri("Dominio.ObjetosDeValor.Embarcador.ConfiguracaoContabil"));
  EXPECT_EQ(RemClassRegistry().Classe("Cargas", "UnidadeMedida2")->categoria, C::Enumeracao);
  EXPECT_EQ(RemClassRegistry().Classe("NFe", "UnidadeMedida")->categoria, C::Enumeracao);
  EXPECT_EQ(RemClassRegistry().Classe("Cargas", "ArrayOfMotorista3")->Namespace,
            TSoapCatalogo::Uri("Dominio.ObjetosDeValor"));
  EXPECT_THROW(NovoContrato("NFe", "CargaIntegracao2"), Exception);

  auto veiculo = NovoContrato("Cargas", "Veiculo4");
  veiculo->SetEnum("TipoPropriedadeVeiculo", 1);
  EXPECT_EQ(veiculo->NomeEnum("TipoPropriedadeVeiculo"), "Terceiros");
  veiculo->SetEnum("TipoCarroceria", 7);
  EXPECT_EQ(veiculo->NomeEnum("TipoCarroceria"), "Todos");
  EXPECT_THROW(veiculo->SetEnum("TipoCarroceria", 8), Exception);
  const TSoapTipo* conta = RemClassRegistry().Classe("Cargas", "TipoContaBanco");
  EXPECT_EQ(conta->Valores[2], "Poupança");
  EXPECT_EQ(RemClassRegistry().Classe("Cargas", "TipoEmbarcacao")->Valores[50],
            "LançamentoDeLinhas");
  EXPECT_EQ(RemClassRegistry().Classe("Cargas", "TipoIntegracao")->Valores.size(), 117u);
}

}  // namespace
